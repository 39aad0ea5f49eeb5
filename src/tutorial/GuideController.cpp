/*
 * Runs the scene's guide trees as a stack whose last entry is the tree that should be running.
 * Awake puts the main tree in and registers this controller with GuideManager, which passes
 * StartGuide and the guide line calls on to it. StartGuide disables the current top and pushes a
 * child tree; OnGuideFinished takes an ended child off, and Update enables whatever is then on
 * top. One stored delegate, _onFinished, serves both to subscribe and to unsubscribe.
 */
#include "tutorial/GuideController.h"

#include "core/runtime/CommandManager.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tutorial/GuideLine.h"
#include "tutorial/GuideManager.h"

#include <algorithm>
#include <cctype>

HATCH_REGISTER_COMPONENT_AS(Tutorial::GuideController, "GuideController");

namespace Tutorial {

namespace {
// An empty string counts as blank, since all_of holds for an empty range. The parameter is
// unsigned char because isspace is undefined for the negative values a plain char can hold.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

GuideController::~GuideController() = default;

void GuideController::Awake() {
    _onFinished = ::Action<BT::BehaviorTree*>::Bind(this, &GuideController::OnGuideFinished);
    _guideLine = GetComponentInChildren<GuideLine>(true);
    if (_guideLine != nullptr) _guideLine->gameObject()->SetActive(false);
    _mainGuideBehavior = GetComponent<BT::BehaviorTree>();
    _subGuideRoot = nullptr;
    for (Transform* child : transform()->children())
        if (child->name() == "SubGuide") {
            _subGuideRoot = child;
            break;
        }
    _runningGuideBehaviors.clear();
    // With the switch off the stack stays empty. The main tree goes in without subscribing
    // _onFinished, so its end does not take it off the stack.
    if (guideSwitch && _mainGuideBehavior != nullptr) _runningGuideBehaviors.push_back(_mainGuideBehavior);
    GuideManager::inst().RegisterController(this);
    TryRegisterCommand();
}

bool GuideController::TryRegisterCommand() {
    if (_ownsCommand) return true;
    try {
        CommandManager::inst().RegisterCommand(StartGuideCommandName,
                                               [this](const std::vector<std::string>& args) { StartGuideCommand(args); });
        // Set only after RegisterCommand has returned, so an exception leaves it false and
        // OnDestroy will not release a name another controller holds.
        _ownsCommand = true;
    } catch (const Exception& e) {
        // Another controller holds the name; the manager routes the command to us all the same.
        Debug::LogWarning(std::string("GuideController: command ") + StartGuideCommandName + " is taken: " + e.what());
    }
    return _ownsCommand;
}

void GuideController::Start() {
    if (!guideSwitch) return;
    if (_runningGuideBehaviors.empty()) {
        Debug::LogError("GuideController: No running guide behaviors");
        return;
    }
    BT::BehaviorTree* top = _runningGuideBehaviors.back();
    if (top == nullptr || !Object::IsAlive(top)) {
        Debug::LogError("GuideController: Current running guide behavior is null");
        return;
    }
    top->Enable();
}

void GuideController::Update() {
    if (_runningGuideBehaviors.empty()) return;
    BT::BehaviorTree* top = _runningGuideBehaviors.back();
    if (top == nullptr || !Object::IsAlive(top)) return;
    // This is what resumes a tree that StartGuide disabled, once the tree above it has left the
    // stack.
    if (!top->IsActiveAndEnabled()) top->Enable();
}

void GuideController::StartGuideCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        Debug::LogError("GuideController: StartGuideCommand args is null or empty");
        return;
    }
    // Goes through the manager because the controller that holds the command name need not be the
    // one now registered.
    GuideManager::inst().StartGuide(args[0]);
}

void GuideController::StartGuide(const std::string& guideTreeName) {
    if (!guideSwitch) {
        Debug::LogWarning("GuideController: guideSwitch is off, ignore StartGuide(" + guideTreeName + ")");
        return;
    }
    if (IsBlank(guideTreeName)) {
        Debug::LogError("GuideController: guideTreeName is null or empty");
        return;
    }
    if (_subGuideRoot == nullptr || !Object::IsAlive(_subGuideRoot)) {
        Debug::LogError("GuideController: SubGuide not found");
        return;
    }
    Transform* child = nullptr;
    for (Transform* c : _subGuideRoot->children())
        if (c->name() == guideTreeName) {
            child = c;
            break;
        }
    if (child == nullptr) {
        Debug::LogError("GuideController: guideTree " + guideTreeName + " not found");
        return;
    }
    auto* tree = child->gameObject()->GetComponent<BT::BehaviorTree>();
    if (tree == nullptr) {
        Debug::LogError("GuideController: guideTree " + guideTreeName + " behavior not found");
        return;
    }
    // The lookups above all come before the first change, so a wrong name leaves the current tree
    // running.
    BT::BehaviorTree* top = _runningGuideBehaviors.empty() ? nullptr : _runningGuideBehaviors.back();
    if (top == tree) {
        Debug::LogWarning("GuideController: guideTree " + guideTreeName + " is already running");
        return;
    }
    if (top != nullptr && Object::IsAlive(top)) top->Disable(true);
    // A tree already lower in the stack is moved to the top instead of being listed twice.
    // std::next(it).base() is the forward iterator to the same element: in [A, B, C] a match on B
    // has base() at C and std::next(it).base() at B.
    auto it = std::find(_runningGuideBehaviors.rbegin(), _runningGuideBehaviors.rend(), tree);
    if (it != _runningGuideBehaviors.rend()) _runningGuideBehaviors.erase(std::next(it).base());
    // Removing first keeps a single subscription for a tree that was already on the stack.
    tree->OnBehaviorEnd -= _onFinished;
    tree->OnBehaviorEnd += _onFinished;
    // Pushed before Enable, so that if the tree ends inside that call OnGuideFinished finds it.
    _runningGuideBehaviors.push_back(tree);
    tree->Enable();
}

void GuideController::OnGuideFinished(BT::BehaviorTree* finished) {
    if (finished == nullptr) {
        Debug::LogWarning("GuideController: OnGuideFinished called with null behavior");
        return;
    }
    finished->OnBehaviorEnd -= _onFinished;
    const std::string name = finished->gameObject()->name();
    if (_runningGuideBehaviors.empty()) {
        Debug::LogWarning("GuideController: Finished guideTree " + name + " but stack is empty");
        return;
    }
    auto it = std::find(_runningGuideBehaviors.rbegin(), _runningGuideBehaviors.rend(), finished);
    if (it == _runningGuideBehaviors.rend()) {
        Debug::LogWarning("GuideController: Finished guideTree " + name + " is not in running stack");
        return;
    }
    // An end out of order is only logged; the entry is still removed from the middle and the top
    // stays in place.
    if (it != _runningGuideBehaviors.rbegin())
        Debug::LogWarning("GuideController: Finished guideTree " + name + " is not the current running guide tree");
    _runningGuideBehaviors.erase(std::next(it).base());
}

void GuideController::ShowGuideLine(Transform* target) {
    if (_guideLine == nullptr || !Object::IsAlive(_guideLine)) {
        Debug::LogError("GuideController: GuideLine is null");
        return;
    }
    _guideLine->ShowToTarget(target);
}

void GuideController::HideGuideLine() {
    if (_guideLine != nullptr && Object::IsAlive(_guideLine)) _guideLine->Hide();
}

void GuideController::OnDestroy() {
    for (BT::BehaviorTree* tree : _runningGuideBehaviors)
        if (tree != nullptr && Object::IsAlive(tree)) tree->OnBehaviorEnd -= _onFinished;
    GuideManager& manager = GuideManager::inst();
    // After this call controller() is null if this one was still registered, so a non-null result
    // below is a controller that replaced it. The command name must be released before that one
    // tries to register it.
    manager.UnregisterController(this);
    if (_ownsCommand) {
        CommandManager::inst().UnregisterCommand(StartGuideCommandName);
        _ownsCommand = false;
        // A controller that could not take the name when it woke takes it now.
        GuideController* other = manager.controller();
        if (other != nullptr && other != this) other->TryRegisterCommand();
    }
}

} // namespace Tutorial

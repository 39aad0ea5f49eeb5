/*
 * Keeps the guide states and forwards guide requests to the scene's controller. The blackboard is
 * loaded once in the constructor, changed by SetGuideState, which marks it dirty, and copied out
 * by GetSaveData. Calls that need the scene go through TryGetController and are dropped with a
 * warning while no controller is registered. The window calls work without a controller, through
 * WindowManager and IGuideableWindow.
 */
#include "tutorial/GuideManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "tutorial/GuideController.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

#include <algorithm>
#include <cctype>

namespace Tutorial {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

GuideManager::GuideManager() {
    // With no record the blackboard stays empty, and every guide counts as unfinished.
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) _guideBlackboard = record->guideBlackboard;
    SaveManager::RegisterSaveable(this);
    _isSaveableRegistered = true;
}

GuideManager::~GuideManager() {
    if (_isSaveableRegistered) SaveManager::UnregisterSaveable(this);
}

bool GuideManager::IsGuideFinished(const std::string& guideId) {
    if (IsBlank(guideId)) {
        Debug::LogError("GuideManager: guideId is null or empty");
        return false;
    }
    // Uses find, so asking about an unknown guide adds no entry. With {a: true, b: false}, a
    // returns true silently, while b and an unknown c both send the event and return false. The
    // event goes out on each such call, so polling repeats it.
    auto it = _guideBlackboard.find(guideId);
    if (it != _guideBlackboard.end() && it->second) return true;
    AnalysticsUtil::GuideEvent(true, guideId);
    return false;
}

void GuideManager::SetGuideState(const std::string& guideId, bool isFinished) {
    if (IsBlank(guideId)) {
        Debug::LogError("GuideManager: guideId is null or empty");
        return;
    }
    // Stored before the message goes out, so a listener that calls IsGuideFinished already gets
    // true. Setting false saves the state but sends no message.
    _guideBlackboard[guideId] = isFinished;
    _isDirty = true;
    if (!isFinished) return;
    GameLogic::MsgType::ON_GUIDE_FINISH.SafeInvoke(guideId);
    AnalysticsUtil::GuideEvent(false, guideId);
}

void GuideManager::StartGuide(const std::string& guideTreeName) {
    GuideController* controller = nullptr;
    if (TryGetController("StartGuide(" + guideTreeName + ")", controller)) controller->StartGuide(guideTreeName);
}

IGuideableWindow* GuideManager::GetGuideableWindow(WindowId windowId) {
    WindowExtend* window = WindowManager::GetWindow(windowId);
    // A window that is not there is an ordinary case and gives null without a log; only a window
    // of the wrong kind is reported.
    if (window == nullptr) return nullptr;
    if (auto* guideable = dynamic_cast<IGuideableWindow*>(window)) return guideable;
    Debug::LogError("GuideManager: window " + EnumToString(windowId) + " is not IGuideableWindow");
    return nullptr;
}

void GuideManager::ShowUI(WindowId windowId, const std::string& path, bool isShowByVisible) {
    // A window still opening is not opened a second time.
    if (!WindowManager::IsOpened(windowId) && !WindowManager::IsOpening(windowId)) WindowManager::Open(windowId);
    WindowExtend* window = WindowManager::GetWindow(windowId);
    if (isShowByVisible) {
        if (window == nullptr) {
            Debug::LogError("GuideManager: window " + EnumToString(windowId) + " is not found");
            return;
        }
        window->visible = true;
    }
    // A blank path means the window as a whole, so nothing is left to do. A null window ends here
    // silently, because only the visible mode above treats it as an error.
    if (IsBlank(path) || window == nullptr) return;
    if (IGuideableWindow* guideable = GetGuideableWindow(windowId)) guideable->ShowUIObject(path);
}

void GuideManager::HideUI(WindowId windowId, const std::string& path, bool isHideByVisible) {
    // The path takes precedence: when one is given only that object is hidden and isHideByVisible
    // is ignored. Without a path the flag chooses between making the window invisible and closing
    // it.
    if (!IsBlank(path)) {
        if (WindowManager::GetWindow(windowId) == nullptr) return;
        if (IGuideableWindow* guideable = GetGuideableWindow(windowId)) guideable->HideUIObject(path);
        return;
    }
    if (isHideByVisible) {
        WindowExtend* window = WindowManager::GetWindow(windowId);
        if (window == nullptr) {
            Debug::LogError("GuideManager: window " + EnumToString(windowId) + " is not found");
            return;
        }
        window->visible = false;
        return;
    }
    WindowManager::Close(windowId, false);
}

void GuideManager::ShowGuideLine(Transform* target) {
    GuideController* controller = nullptr;
    if (TryGetController("ShowGuideLine(" + (target != nullptr ? target->name() : std::string()) + ")", controller))
        controller->ShowGuideLine(target);
}

void GuideManager::HideGuideLine() {
    GuideController* controller = nullptr;
    if (TryGetController("HideGuideLine", controller)) controller->HideGuideLine();
}

void GuideManager::RegisterController(GuideController* controller) {
    if (controller == nullptr) {
        Debug::LogError("GuideManager: RegisterController failed, controller is null");
        return;
    }
    if (_controller != nullptr && _controller != controller)
        Debug::LogWarning("GuideManager: Replace controller " + _controller->name() + " -> " + controller->name());
    // The latest controller wins. The pointer is not owned, so a controller must unregister before
    // it is destroyed, as GuideController::OnDestroy does.
    _controller = controller;
}

void GuideManager::UnregisterController(GuideController* controller) {
    // Only the current controller is cleared: if B has replaced A, the later destruction of A
    // leaves B registered.
    if (_controller == controller) _controller = nullptr;
}

bool GuideManager::TryGetController(const std::string& actionName, GuideController*& controller) {
    // The output is written in both cases, so it is null whenever this returns false.
    controller = _controller;
    if (controller != nullptr) return true;
    Debug::LogWarning("GuideManager: controller is not registered, ignore " + actionName);
    return false;
}

std::unique_ptr<SaveDataBase> GuideManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->guideBlackboard = _guideBlackboard; // a copy: the record is written on the save worker
    return record;
}

} // namespace Tutorial

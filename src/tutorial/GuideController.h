#pragma once
// The scene's owner of the guide trees: the main tree on its own object and the child trees under
// its child "SubGuide", run as a stack. Starting a child tree pauses the one below it; when a child
// tree ends it leaves the stack and the tree below resumes on the next frame.
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

#include <string>
#include <vector>

namespace Tutorial {

class GuideLine;

class GuideController : public MonoBehaviour {
public:
    static constexpr const char* StartGuideCommandName = "GuideManager.StartGuide";

    HATCH_FIELDS(MonoBehaviour, guideSwitch)
    ~GuideController() override;

    // Off: no tree ever runs and StartGuide is ignored.
    bool guideSwitch = true;

    void StartGuide(const std::string& guideTreeName);
    void StartGuideCommand(const std::vector<std::string>& args);
    void OnGuideFinished(BT::BehaviorTree* finished);
    void ShowGuideLine(Transform* target);
    void HideGuideLine();

    const std::vector<BT::BehaviorTree*>& runningGuideBehaviors() const { return _runningGuideBehaviors; }
    BT::BehaviorTree* mainGuideBehavior() const { return _mainGuideBehavior; }
    GuideLine* guideLine() const { return _guideLine; }
    // Registers the start command unless another controller holds it; true when this one holds it.
    bool TryRegisterCommand();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    BT::BehaviorTree* _mainGuideBehavior = nullptr;
    Transform* _subGuideRoot = nullptr;
    std::vector<BT::BehaviorTree*> _runningGuideBehaviors;
    GuideLine* _guideLine = nullptr;
    bool _ownsCommand = false;
    ::Action<BT::BehaviorTree*> _onFinished;
};

} // namespace Tutorial

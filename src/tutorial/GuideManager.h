#pragma once
// The tutorial's one door to the game: the saved map of finished guides, and, through the scene's
// registered controller, the child trees and the guide line; it also shows, hides and finds the
// UI objects of windows for the tree tasks.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "core/startup/WindowId.h"
#include "library/SingletonBase.h"

#include <map>
#include <memory>
#include <string>

class Transform;
class IGuideableWindow;

namespace Tutorial {

class GuideController;

class GuideManager final : public VorLabs::SingletonBase<GuideManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "GuideManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<std::string, bool> guideBlackboard;
        template <class V> void Fields(V& v) { v("guideBlackboard", guideBlackboard); }
        void Clear() override {
            SaveRecord::Clear();
            guideBlackboard.clear();
        }
    };

    ~GuideManager() override;

    // True when the guide is marked finished; an unfinished one reports its start to analytics.
    bool IsGuideFinished(const std::string& guideId);
    void SetGuideState(const std::string& guideId, bool isFinished);
    void StartGuide(const std::string& guideTreeName);

    void ShowUI(WindowId windowId, const std::string& path, bool isShowByVisible);
    void HideUI(WindowId windowId, const std::string& path, bool isHideByVisible);
    IGuideableWindow* GetGuideableWindow(WindowId windowId);

    void ShowGuideLine(Transform* target);
    void HideGuideLine();

    void RegisterController(GuideController* controller);
    void UnregisterController(GuideController* controller);
    bool TryGetController(const std::string& actionName, GuideController*& controller);
    GuideController* controller() const { return _controller; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    const std::map<std::string, bool>& guideBlackboard() const { return _guideBlackboard; }

private:
    friend class VorLabs::SingletonBase<GuideManager>;
    GuideManager();

    std::map<std::string, bool> _guideBlackboard;
    GuideController* _controller = nullptr;
    bool _isSaveableRegistered = false;
    bool _isDirty = false;
};

} // namespace Tutorial

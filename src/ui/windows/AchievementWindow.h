#pragma once
// The achievement list: the achievements waiting for their reward and those in progress, in id
// order. A tap on a finished row's diamond button claims it; the manager pays.
#include "platform/lang/Delegate.h"
#include "tasks/BaseTask.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>
#include <vector>

class AchievementWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    AchievementWindow();

    void Dispose() override;
    void OnUpdate() override;

    void UpdateAchievementList();
    void SetAchievement(int index, UI::Game::UIcomTaskPiece* piece, const BaseTask& task);
    void OnAchievementProgressChanged(int taskId);
    void OnAchievementCompleted(int taskId);
    void OnCollectDiamondClick(int index);
    void OnCloseClick();

    // Where the guide finds the window's parts: child names joined by ".", "" for the whole content.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    UI::Game::UIAchievementFrame* panel() const { return _uiPanel; }
    const std::vector<std::shared_ptr<BaseTask>>& tasks() const { return _lstAchievements; }
    UI::Game::UIcomTaskPiece* Row(int index) const;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void UpdateSlideGuideArrow();

    UI::Game::UIAchievementFrame* _uiPanel = nullptr;
    std::vector<std::shared_ptr<BaseTask>> _lstAchievements;
    // Dropped by Dispose: a row animation that ends later finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    UIKit::EventCallback _onClose;
    Action<int> _onProgress;
    Action<int> _onCompleted;
};

// Fills one row from a task without the window: the plain description text, the collect button
// touchable only once the task is completed.
class AchievementPieceComponent {
public:
    explicit AchievementPieceComponent(UI::Game::UIcomTaskPiece* uiPanel) : _uiPanel(uiPanel) {}
    void SetAchievement(const BaseTask& task);
    int taskId() const { return _taskId; }
    void Dispose() {}

private:
    UI::Game::UIcomTaskPiece* _uiPanel;
    int _taskId = 0;
};

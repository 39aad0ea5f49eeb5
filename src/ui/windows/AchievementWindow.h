#pragma once
// The achievement list: the achievements waiting for their reward and those in progress, in id
// order. A tap on a finished row's diamond button claims it; the manager pays.
#include "ui/windows/GroupTaskWindow.h"

class AchievementWindow : public GroupTaskWindow {
public:
    AchievementWindow();

    void OnUpdate() override;

    void UpdateAchievementList() { UpdateList(); }
    void SetAchievement(int index, UI::Game::UIcomTaskPiece* piece, const BaseTask& task) { SetRow(index, piece, task); }
    void OnAchievementProgressChanged(int taskId) { OnRowProgressChanged(taskId); }
    void OnAchievementCompleted(int taskId) { OnRowProgressChanged(taskId); }

    UI::Game::UIAchievementFrame* panel() const { return _uiPanel; }
    void Dispose() override;

protected:
    Frame BindFrame() override;
    void GatherTasks(std::vector<std::shared_ptr<BaseTask>>& into) const override;
    void ClaimReward(int taskId) override;

private:
    void UpdateSlideGuideArrow();

    UI::Game::UIAchievementFrame* _uiPanel = nullptr;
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

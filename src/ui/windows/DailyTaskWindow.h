#pragma once
// The daily-task list: the tasks waiting for their reward, those in progress and, for every
// finished one-time group, its last task marked as cleared, in id order. A tap on a finished
// row's diamond button claims it; the manager pays.
#include "ui/windows/GroupTaskWindow.h"

class DailyTaskWindow : public GroupTaskWindow {
public:
    DailyTaskWindow();

    void UpdateTaskList() { UpdateList(); }
    void SetTask(int index, UI::Game::UIcomTaskPiece* piece, const std::shared_ptr<BaseTask>& task) {
        if (task) SetRow(index, piece, *task);
    }
    void OnTaskProgressChanged(int taskId) { OnRowProgressChanged(taskId); }
    void OnTaskCompleted(int taskId) { OnRowProgressChanged(taskId); }

    UI::Game::UIDailyTaskFrame* panel() const { return _uiPanel; }
    void Dispose() override;

protected:
    Frame BindFrame() override;
    void GatherTasks(std::vector<std::shared_ptr<BaseTask>>& into) const override;
    const char* PageOf(const BaseTask& task) const override;
    void ClaimReward(int taskId) override;

private:
    UI::Game::UIDailyTaskFrame* _uiPanel = nullptr;
};

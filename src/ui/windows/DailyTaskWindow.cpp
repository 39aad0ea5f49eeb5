/*
 * Fills the shared task window with daily tasks: GroupTaskWindow calls the hooks here to bind the
 * panel, gather tasks, pick each row's page and claim a reward. Lists, rewards and the cleared
 * state all come from DailyTaskManager, so nothing but the panel pointer is held.
 */
#include "ui/windows/DailyTaskWindow.h"

#include "economy/events/MsgType.h"
#include "tasks/DailyTaskManager.h"

#include <algorithm>

using GameLogic::MsgType;

DailyTaskWindow::DailyTaskWindow()
    : GroupTaskWindow(WindowId::DAILY_TASK, {"DailyTaskWindow", "UpdateTaskList: ", "OnTaskProgressChanged: "},
                      MsgType::ON_DAILY_TASK_PROGRESS_CHANGED, MsgType::ON_DAILY_TASK_COMPLETED) {}

GroupTaskWindow::Frame DailyTaskWindow::BindFrame() {
    _uiPanel = dynamic_cast<UI::Game::UIDailyTaskFrame*>(contentPane());
    if (!_uiPanel) return {};
    return {_uiPanel, _uiPanel->btnClose, _uiPanel->lstTask, _uiPanel->transShow, _uiPanel->transHide};
}

void DailyTaskWindow::Dispose() {
    _uiPanel = nullptr;
    GroupTaskWindow::Dispose();
}

void DailyTaskWindow::GatherTasks(std::vector<std::shared_ptr<BaseTask>>& into) const {
    auto& manager = DailyTaskManager::inst();
    for (const auto& task : manager.GetWaitingGetRewardTasks()) into.push_back(task);
    for (const auto& task : manager.GetRunningTasks()) into.push_back(task);
    for (const auto& task : manager.LstCompletedGroupLastTasks()) into.push_back(task);
}

const char* DailyTaskWindow::PageOf(const BaseTask& task) const {
    // Matches by address, not by id: a task counts as cleared only if it is the very object in the
    // manager's list, as those from GatherTasks are. A copy would get the base class's page.
    const auto& cleared = DailyTaskManager::inst().LstCompletedGroupLastTasks();
    const bool isClear =
        std::any_of(cleared.begin(), cleared.end(), [&task](const auto& last) { return last.get() == &task; });
    return isClear ? "Clear" : GroupTaskWindow::PageOf(task);
}

void DailyTaskWindow::ClaimReward(int taskId) { DailyTaskManager::inst().GetReward(taskId); }

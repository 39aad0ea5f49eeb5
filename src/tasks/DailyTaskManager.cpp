/*
 * Answers the group engine's hooks for the daily tasks: it turns each step of a task into a
 * message, adds a statistics call for first starts and completions, and keeps the restart count of
 * loop groups. The constructor restores the save, so that state is in place before Init or Update
 * fills a slot. A group moves on at the claim: GetReward records the row, then OnTaskRewardClaimed
 * restarts the group or keeps its last task as finished.
 */
#include "tasks/DailyTaskManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "economy/events/MsgType.h"

using GameLogic::MsgType;

DailyTaskManager::DailyTaskManager() : GroupTaskManager(cfg::ConfigManager::inst().GetDailyTaskGroupData()) {
    InitializeGroupTaskManager();
}

void DailyTaskManager::Init() {
    ++_initCount;
    GroupTaskManager::Init();
}

const std::vector<cfg::TaskData>* DailyTaskManager::GetGroupTasks(const cfg::DailyTaskGroupData* group) const {
    return group ? &group->LstTask : nullptr;
}

const cfg::DailyTaskGroupData* DailyTaskManager::GetGroupData(int groupId) const {
    for (const auto* group : AllGroupData())
        if (group && group->Id == groupId) return group;
    return nullptr;
}

int DailyTaskManager::GetTaskGroupLoopTimes(int taskId) const {
    const cfg::DailyTaskGroupData* group = GetGroupData(GetGroupId(taskId));
    if (!group || !group->IsLoop) return -1;
    const auto it = _dictGroupLoopTimes.find(group->Id);
    return it == _dictGroupLoopTimes.end() ? 0 : it->second;
}

void DailyTaskManager::OnBeforeTaskStart(int taskId, bool isFirstStart) {
    // A restore passes false, so a task carried over from the save is not reported as started
    // again.
    if (isFirstStart) AnalysticsUtil::QuestsStart(taskId, GetTaskGroupLoopTimes(taskId));
}

void DailyTaskManager::OnTaskStarted(BaseTask& task, bool) { MsgType::ON_DAILY_TASK_STARTED.SafeInvoke(task.TaskId()); }

void DailyTaskManager::OnTaskCompleted(BaseTask& task) {
    MsgType::ON_DAILY_TASK_COMPLETED.SafeInvoke(task.TaskId());
    // The loop count rises only on the claim, so the start and end of one round carry the same
    // number.
    AnalysticsUtil::QuestsEnd(task.TaskId(), GetTaskGroupLoopTimes(task.TaskId()));
}

void DailyTaskManager::OnTaskRewardClaimed(const TaskPtr& task) {
    MsgType::ON_DAILY_TASK_GET_REWARD.SafeInvoke(task->TaskId());
    const cfg::DailyTaskGroupData* group = GetGroupData(GetGroupId(task->TaskId()));
    if (!group) return;
    ResetLoopTaskGroup(group);
    if (!group->IsLoop && IsGroupCompleted(group)) _lstCompletedGroupLastTasks.push_back(task);
}

void DailyTaskManager::OnTaskProgressChangedInternal(int taskId) {
    MsgType::ON_DAILY_TASK_PROGRESS_CHANGED.SafeInvoke(taskId);
}

// Loops follow claims alone: nothing here looks at the calendar.
void DailyTaskManager::ResetLoopTaskGroup(const cfg::DailyTaskGroupData* group) {
    // The empty test matters because IsGroupCompleted is true for a group without rows, which
    // would count a loop on every call.
    if (!group || !group->IsLoop || group->LstTask.empty() || !IsGroupCompleted(group)) return;
    ++_dictGroupLoopTimes[group->Id];
    for (const cfg::TaskData& row : group->LstTask) _completedTaskIdSet.erase(row.Id);
}

void DailyTaskManager::OnGetSaveData(DailyTaskSaveData& data) {
    for (const auto& [groupId, times] : _dictGroupLoopTimes) data.dictGroupLoopTimes[groupId] = times;
}

void DailyTaskManager::OnLoad(DailyTaskSaveData& data) {
    _dictGroupLoopTimes = data.dictGroupLoopTimes;
    for (const auto* group : AllGroupData()) ResetLoopTaskGroup(group);
    for (const auto* group : AllGroupData()) {
        // LstTask.back() needs at least one row. The task below is created but not started, so it
        // occupies no slot.
        if (!group || group->IsLoop || group->LstTask.empty() || !IsGroupCompleted(group)) continue;
        if (TaskPtr last = CreateTask(&group->LstTask.back())) _lstCompletedGroupLastTasks.push_back(std::move(last));
    }
}

/*
 * Adapts the shared group task manager to achievements: the lookups feed it groups and tasks from
 * the configuration, and the hooks turn its task life cycle into MsgType messages and analytics
 * calls.
 */
#include "tasks/AchievementManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "economy/events/MsgType.h"

using GameLogic::MsgType;

AchievementManager::AchievementManager() : GroupTaskManager(cfg::ConfigManager::inst().GetAchievementGroupData()) {
    // Virtual calls reach this class's overrides only from its own constructor body onwards, not
    // while the base is being constructed.
    InitializeGroupTaskManager();
}

void AchievementManager::Init() {
    // Counted before the base runs, so the call is included even if the base Init throws.
    ++_initCount;
    GroupTaskManager::Init();
}

const std::vector<cfg::TaskData>* AchievementManager::GetGroupTasks(const cfg::AchievementGroupData* group) const {
    return group ? &group->LstAchievement : nullptr;
}

// Linear search that skips null entries; an unknown id gives null, which GetGroupTasks passes on
// as null.
const cfg::AchievementGroupData* AchievementManager::GetGroupData(int groupId) const {
    for (const auto* group : AllGroupData())
        if (group && group->Id == groupId) return group;
    return nullptr;
}

void AchievementManager::OnBeforeTaskStart(int taskId, bool isFirstStart) {
    if (isFirstStart) AnalysticsUtil::AchievementStart(taskId);
}

void AchievementManager::OnTaskStarted(BaseTask& task, bool) { MsgType::ON_ACHIEVEMENT_STARTED.SafeInvoke(task.TaskId()); }

void AchievementManager::OnTaskCompleted(BaseTask& task) {
    // Listeners hear of the completion before analytics records it.
    MsgType::ON_ACHIEVEMENT_COMPLETED.SafeInvoke(task.TaskId());
    AnalysticsUtil::AchievementEnd(task.TaskId(), task.StartHeartTime);
}

void AchievementManager::OnTaskRewardClaimed(const TaskPtr& task) {
    MsgType::ON_ACHIEVEMENT_GET_REWARD.SafeInvoke(task->TaskId());
}

void AchievementManager::OnTaskProgressChangedInternal(int taskId) {
    MsgType::ON_ACHIEVEMENT_PROGRESS_CHANGED.SafeInvoke(taskId);
}

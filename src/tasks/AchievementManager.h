#pragma once
// The achievements: chains of goals, one running task per group, each chain worked through once.
// A finished achievement waits in the achievement window until the player claims its diamonds.
// Saved under "AchievementManager".
#include "tasks/GroupTaskManager.h"

class AchievementManager final
    : public GroupTaskManager<AchievementManager, cfg::AchievementGroupData, GroupTaskSaveData> {
public:
    static constexpr const char* SaveKey = "AchievementManager";

    void Init() override;
    // How many times start-up has called it.
    int initCount() const { return _initCount; }

protected:
    const std::vector<cfg::TaskData>* GetGroupTasks(const cfg::AchievementGroupData* group) const override;
    int GetGroupId(const cfg::AchievementGroupData* group) const override { return group->Id; }
    int GetGroupId(int taskId) const override { return taskId / 10000; }
    const cfg::AchievementGroupData* GetGroupData(int groupId) const override;
    std::string GetSaveFileName() const override { return SaveKey; }
    void OnBeforeTaskStart(int taskId, bool isFirstStart) override;
    void OnTaskStarted(BaseTask& task, bool isFirstStart) override;
    void OnTaskCompleted(BaseTask& task) override;
    void OnTaskRewardClaimed(const TaskPtr& task) override;
    void OnTaskProgressChangedInternal(int taskId) override;

private:
    friend class VorLabs::SingletonBase<AchievementManager>;
    AchievementManager();
    int _initCount = 0;
};

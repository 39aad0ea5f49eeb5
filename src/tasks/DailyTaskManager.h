#pragma once
// The daily tasks: one running task per group. A one-time group is worked through once and then
// shows its last task as cleared; a loop group starts again from its first row as soon as all its
// rows have been claimed, counting its loops. Saved under "DailyTaskManager".
#include "tasks/GroupTaskManager.h"

class DailyTaskSaveData : public SaveRecord<DailyTaskSaveData> {
public:
    std::vector<int> lstCompletedTasks;
    std::map<int, std::string> lstRuningTask;
    std::map<int, std::string> lstWaitingGetRewardTask;
    std::map<std::string, std::string> dictAdditionData;
    std::map<int, int> dictGroupLoopTimes;

    template <class V> void Fields(V& v) {
        v("lstCompletedTasks", lstCompletedTasks);
        v("lstRuningTask", lstRuningTask);
        v("lstWaitingGetRewardTask", lstWaitingGetRewardTask);
        v("dictAdditionData", dictAdditionData);
        v("dictGroupLoopTimes", dictGroupLoopTimes);
    }
    void Clear() override {
        SaveRecord::Clear();
        lstCompletedTasks.clear();
        lstRuningTask.clear();
        lstWaitingGetRewardTask.clear();
        dictAdditionData.clear();
        dictGroupLoopTimes.clear();
    }
};

class DailyTaskManager final : public GroupTaskManager<DailyTaskManager, cfg::DailyTaskGroupData, DailyTaskSaveData> {
public:
    static constexpr const char* SaveKey = "DailyTaskManager";

    void Init() override;
    // How many times start-up has called it.
    int initCount() const { return _initCount; }

    // For every finished one-time group, a task of its last row (shown as cleared).
    const std::vector<TaskPtr>& LstCompletedGroupLastTasks() const { return _lstCompletedGroupLastTasks; }
    // -1 for no group or a one-time group; else how often the group has restarted.
    int GetTaskGroupLoopTimes(int taskId) const;

protected:
    const std::vector<cfg::TaskData>* GetGroupTasks(const cfg::DailyTaskGroupData* group) const override;
    int GetGroupId(const cfg::DailyTaskGroupData* group) const override { return group->Id; }
    int GetGroupId(int taskId) const override { return taskId / 10000; }
    const cfg::DailyTaskGroupData* GetGroupData(int groupId) const override;
    std::string GetSaveFileName() const override { return SaveKey; }
    void OnBeforeTaskStart(int taskId, bool isFirstStart) override;
    void OnTaskStarted(BaseTask& task, bool isFirstStart) override;
    void OnTaskCompleted(BaseTask& task) override;
    void OnTaskRewardClaimed(const TaskPtr& task) override;
    void OnTaskProgressChangedInternal(int taskId) override;
    void OnGetSaveData(DailyTaskSaveData& data) override;
    void OnLoad(DailyTaskSaveData& data) override;

private:
    friend class VorLabs::SingletonBase<DailyTaskManager>;
    DailyTaskManager();
    void ResetLoopTaskGroup(const cfg::DailyTaskGroupData* group);

    std::map<int, int> _dictGroupLoopTimes;
    std::vector<TaskPtr> _lstCompletedGroupLastTasks;
    int _initCount = 0;
};

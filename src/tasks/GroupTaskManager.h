/*
 * Moves each task through three places: the running list, the waiting-for-claim list and the set
 * of claimed row ids. A running task reports completion into a queue; Update takes one report from
 * it, CompleteTask shifts the task to the waiting list, and GetReward pays, records the id and
 * frees the slot that FillTaskList uses again. The concrete manager supplies the group lookups and
 * may hook into the steps. Its constructor has to call InitializeGroupTaskManager, which restores
 * the save and only then registers for saving and updates; Init later rechecks the restored tasks
 * and fills empty slots.
 */
#pragma once
// The engine of the achievements and the daily tasks: tasks come in groups, every group runs at
// most one task at a time and all groups run side by side. A completed task waits for the player
// to claim its reward in a window; only the claim pays it, counts the row as done and lets the
// group's next row start (on the next frame's fill).
#include "config/TaskData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "core/save/SaveManager.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/MonoMgr.h"
#include "framework/ReferencePool.h"
#include "library/SingletonBase.h"
#include "platform/lang/Log.h"
#include "tasks/BaseTask.h"
#include "tasks/TaskFactory.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The common record layout. Both task maps go from a task id to that task's own save string, so an
// entry such as 10002 with "3|120" is understood only by the kind that wrote it.
class GroupTaskSaveData : public SaveRecord<GroupTaskSaveData> {
public:
    std::vector<int> lstCompletedTasks;
    std::map<int, std::string> lstRuningTask;
    std::map<int, std::string> lstWaitingGetRewardTask;
    std::map<std::string, std::string> dictAdditionData;

    template <class V> void Fields(V& v) {
        v("lstCompletedTasks", lstCompletedTasks);
        v("lstRuningTask", lstRuningTask);
        v("lstWaitingGetRewardTask", lstWaitingGetRewardTask);
        v("dictAdditionData", dictAdditionData);
    }
    void Clear() override {
        SaveRecord::Clear();
        lstCompletedTasks.clear();
        lstRuningTask.clear();
        lstWaitingGetRewardTask.clear();
        dictAdditionData.clear();
    }
};

// TManager is the concrete class itself, TGroupData its table entry for a group. TSaveData need
// not derive from GroupTaskSaveData, but must have FileName and the three task containers that
// GetSaveData and Load use.
template <class TManager, class TGroupData, class TSaveData>
class GroupTaskManager : public VorLabs::SingletonBase<TManager>, public ITaskManager, public ISaveable {
public:
    using TaskPtr = std::shared_ptr<BaseTask>;

    ~GroupTaskManager() override {
        if (!_isInitialized) return;
        SaveManager::UnregisterSaveable(this);
        Framework::MonoMgr::inst().RemoveUpdateListener(Action<>::Bind(this, &GroupTaskManager::Update));
    }

    // ITaskManager
    void AddTaskToWaitCompleteQueue(BaseTask* task) override {
        // A task outside the running list is ignored too, so a report from one already waiting or
        // claimed adds nothing.
        if (!task) return;
        // Held, so a report queued twice still names a live task when its repeat is drained.
        if (TaskPtr held = Find(_runningTasks, task)) _waitCompleteQueue.push_back(held);
    }
    void OnTaskProgressChanged(int taskId) override {
        OnTaskProgressChangedInternal(taskId);
        _isDirty = true;
    }

    // ISaveable
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override {
        auto record = Framework::ReferencePool::Acquire<TSaveData>();
        record->FileName = GetSaveFileName();
        record->lstCompletedTasks.assign(_completedTaskIdSet.begin(), _completedTaskIdSet.end());
        // The record comes from a pool, so both maps are emptied before filling, or tasks of an
        // earlier save could stay in it.
        record->lstRuningTask.clear();
        record->lstWaitingGetRewardTask.clear();
        for (const auto& task : _runningTasks) record->lstRuningTask[task->TaskId()] = task->GetSaveData();
        for (const auto& task : _waitingRewardTasks) record->lstWaitingGetRewardTask[task->TaskId()] = task->GetSaveData();
        OnGetSaveData(*record);
        return record;
    }

    virtual int MaxConcurrentTaskCount() const { return static_cast<int>(_allGroupData.size()); }
    virtual void Init() {
        RecheckRestoredTasks();
        FillTaskList();
    }

    // Handles one completion per call, then fills. With three groups, two running and one waiting,
    // all slots are taken; after the claim only two are, and the next update starts that group's
    // next row.
    void Update() {
        ProcessWaitCompleteQueue();
        if (GetOccupiedTaskSlotCount() < MaxConcurrentTaskCount()) FillTaskList();
    }

    void FillTaskList() {
        if (GetOccupiedTaskSlotCount() >= MaxConcurrentTaskCount()) return;
        for (const TGroupData* group : _allGroupData) {
            if (!group) continue;
            // Checked again for each group, because every start takes a slot.
            if (GetOccupiedTaskSlotCount() >= MaxConcurrentTaskCount()) return;
            if (IsGroupCompleted(group)) continue;
            const int groupId = GetGroupId(group);
            if (HasRunningTaskInGroup(groupId) || HasWaitingGetRewardTaskInGroup(groupId)) continue;
            if (const cfg::TaskData* next = GetNextTaskInGroup(group)) StartTask(next->Id, true);
        }
    }

    // Each guard below logs and returns before anything has changed, so a refused start leaves the
    // manager as it was. The group and slot guards repeat what FillTaskList has tested; they
    // matter for Load, whose ids come from the save.
    void StartTask(int taskId, bool isFirstStart) {
        if (_completedTaskIdSet.contains(taskId)) {
            Debug::LogWarning("任务 " + Id(taskId) + " 已经完成，无法再次启动");
            return;
        }
        if (IsTaskRunning(taskId)) {
            Debug::LogWarning("任务 " + Id(taskId) + " 已经在运行中");
            return;
        }
        const int groupId = GetGroupId(taskId);
        if (HasRunningTaskInGroup(groupId)) {
            Debug::LogWarning("任务组 " + Id(groupId) + " 已有任务在运行中");
            return;
        }
        if (HasWaitingGetRewardTaskInGroup(groupId)) {
            Debug::LogWarning("任务组 " + Id(groupId) + " 仍有待领奖任务");
            return;
        }
        if (GetOccupiedTaskSlotCount() >= MaxConcurrentTaskCount()) {
            Debug::LogWarning("已达到最大同时任务数量限制: " + Id(MaxConcurrentTaskCount()));
            return;
        }
        const cfg::TaskData* row = GetTaskData(taskId);
        if (!row) {
            Debug::LogError("找不到任务配置: " + Id(taskId));
            return;
        }
        TaskPtr task = CreateTask(row);
        if (!task) {
            Debug::LogError("创建任务失败: " + Id(taskId));
            return;
        }
        OnBeforeTaskStart(taskId, isFirstStart);
        // In the list before Start runs: a start check can report completion at once, and
        // AddTaskToWaitCompleteQueue accepts only tasks found in this list.
        _runningTasks.push_back(task);
        task->Start();
        _isDirty = true;
        OnTaskStarted(*task, isFirstStart);
    }

    // Ends the run but not the row: the id enters the claimed set only in GetReward. A repeated
    // report finds the task gone from the running list and stops at a warning.
    void CompleteTask(BaseTask* task) {
        if (!task) return;
        const int id = task->TaskId();
        if (_completedTaskIdSet.contains(id)) {
            Debug::LogWarning("任务 " + Id(id) + " 已经完成");
            return;
        }
        // Matched by object, not by id, since a loop group can run a new task under an id that an
        // old one had.
        const auto it = std::find_if(_runningTasks.begin(), _runningTasks.end(),
                                     [task](const TaskPtr& running) { return running.get() == task; });
        if (it == _runningTasks.end()) {
            Debug::LogWarning("任务 " + Id(id) + " 不在运行列表中");
            return;
        }
        // A second owner is taken before the erase, which destroys the list's own pointer and
        // makes the iterator invalid.
        TaskPtr done = *it;
        _runningTasks.erase(it);
        done->Complete();
        // Already in the waiting list when the hook runs, so a listener that looks for claimable
        // tasks finds it.
        _waitingRewardTasks.push_back(done);
        OnTaskCompleted(*done);
        _isDirty = true;
        Debug::Log("任务 " + Id(id) + " 已完成");
    }

    // Pays and records one waiting task. An id that is not waiting pays nothing, so a second claim
    // of the same task ends at the error.
    void GetReward(int taskId) {
        const auto it = std::find_if(_waitingRewardTasks.begin(), _waitingRewardTasks.end(),
                                     [taskId](const TaskPtr& task) { return task->TaskId() == taskId; });
        if (it == _waitingRewardTasks.end()) {
            Debug::LogError("找不到任务: " + Id(taskId));
            return;
        }
        TaskPtr claimed = *it;
        HandleTaskReward(claimed->TaskData->Reward.get());
        _waitingRewardTasks.erase(it);
        // Recorded before the hook, because the hook's group test has to count this row as
        // claimed.
        _completedTaskIdSet.insert(taskId);
        OnTaskRewardClaimed(claimed);
        _isDirty = true;
    }

    bool IsTaskCompleted(int taskId) const { return _completedTaskIdSet.contains(taskId); }
    bool IsTaskCompleted(const BaseTask* task) const { return task && IsTaskCompleted(task->TaskId()); }
    bool IsTaskRunning(int taskId) const { return GetRunningTask(taskId) != nullptr; }
    bool IsTaskRunning(const BaseTask* task) const { return task && Find(_runningTasks, task) != nullptr; }
    BaseTask* GetRunningTask(int taskId) const {
        for (const auto& task : _runningTasks)
            if (task->TaskId() == taskId) return task.get();
        return nullptr;
    }
    const std::vector<TaskPtr>& GetRunningTasks() const { return _runningTasks; }
    const std::vector<TaskPtr>& GetWaitingGetRewardTasks() const { return _waitingRewardTasks; }
    bool HasWaitingGetRewardTask() const { return !_waitingRewardTasks.empty(); }
    bool HasWaitingGetRewardTaskInGroup(int groupId) const { return AnyInGroup(_waitingRewardTasks, groupId); }
    bool HasRunningTaskInGroup(int groupId) const { return AnyInGroup(_runningTasks, groupId); }

    // Narrows the search by group id first, then compares row ids. Null when the tables do not
    // hold the row, as can happen with an id from a save.
    const cfg::TaskData* GetTaskData(int taskId) const {
        const int groupId = GetGroupId(taskId);
        for (const TGroupData* group : _allGroupData) {
            if (!group || GetGroupId(group) != groupId) continue;
            if (const auto* rows = GetGroupTasks(group))
                for (const cfg::TaskData& row : *rows)
                    if (row.Id == taskId) return &row;
        }
        return nullptr;
    }
    // A group without rows, or with an empty list, counts as completed, so FillTaskList passes
    // over it.
    bool IsGroupCompleted(const TGroupData* group) const {
        const auto* rows = GetGroupTasks(group);
        if (!rows) return true;
        return std::all_of(rows->begin(), rows->end(),
                           [this](const cfg::TaskData& row) { return _completedTaskIdSet.contains(row.Id); });
    }
    // Table order decides what runs next: with rows 10001 to 10003 and 10001 claimed, the result
    // is 10002. Null when none is left.
    const cfg::TaskData* GetNextTaskInGroup(const TGroupData* group) const {
        if (const auto* rows = GetGroupTasks(group))
            for (const cfg::TaskData& row : *rows)
                if (!_completedTaskIdSet.contains(row.Id)) return &row;
        return nullptr;
    }
    // Waiting tasks count as well, so an unclaimed reward keeps its slot.
    int GetOccupiedTaskSlotCount() const { return static_cast<int>(_runningTasks.size() + _waitingRewardTasks.size()); }
    TaskPtr CreateTask(const cfg::TaskData* row) { return TaskPtr(TaskFactory::CreateTask(row, this)); }

    const std::vector<const TGroupData*>& AllGroupData() const { return _allGroupData; }
    const std::set<int>& CompletedTaskIds() const { return _completedTaskIdSet; }

protected:
    explicit GroupTaskManager(std::vector<const TGroupData*> groups) : _allGroupData(std::move(groups)) {}

    // Called by the concrete manager's constructor once its own fields exist: the load uses them.
    void InitializeGroupTaskManager() {
        if (_isInitialized) return;
        Load();
        SaveManager::RegisterSaveable(this);
        Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &GroupTaskManager::Update));
        _isInitialized = true;
    }

    virtual const std::vector<cfg::TaskData>* GetGroupTasks(const TGroupData* group) const = 0;
    virtual int GetGroupId(const TGroupData* group) const = 0;
    // Has to agree with the group overload: GetTaskData does not find an id that maps to another
    // group, and the one-task-per-group test relies on it too.
    virtual int GetGroupId(int taskId) const = 0;
    virtual const TGroupData* GetGroupData(int groupId) const = 0;
    virtual std::string GetSaveFileName() const = 0;

    virtual void OnBeforeTaskStart(int taskId, bool isFirstStart) { (void)taskId, (void)isFirstStart; }
    virtual void OnTaskStarted(BaseTask& task, bool isFirstStart) { (void)task, (void)isFirstStart; }
    virtual void OnTaskCompleted(BaseTask& task) { (void)task; }
    virtual void OnTaskRewardClaimed(const TaskPtr& task) { (void)task; }
    virtual void OnTaskProgressChangedInternal(int taskId) { (void)taskId; }
    virtual void HandleTaskReward(const GameLogic::ResourceData* rewardData) {
        GameLogic::MoneyManager::inst().TryAddResource(rewardData);
    }
    virtual void OnGetSaveData(TSaveData& data) { (void)data; }
    virtual void OnLoad(TSaveData& data) { (void)data; }

    static std::string Id(int id) { return std::to_string(id); }

    // Ids of claimed rows. Open to subclasses because a loop group erases its rows here to start
    // over.
    std::set<int> _completedTaskIdSet;

private:
    void ProcessWaitCompleteQueue() {
        if (_waitCompleteQueue.empty()) return;
        TaskPtr task = _waitCompleteQueue.front();
        _waitCompleteQueue.pop_front();
        CompleteTask(task.get());
    }

    // Claimed ids come first, then running, then waiting tasks: each later step is checked against
    // the earlier ones. OnLoad comes last, so the subclass sees the full result.
    void Load() {
        auto record = SaveManager::LoadData<TSaveData>(GetSaveFileName());
        if (!record) return;
        _completedTaskIdSet = std::set<int>(record->lstCompletedTasks.begin(), record->lstCompletedTasks.end());
        for (const auto& [id, saved] : record->lstRuningTask) {
            // Start may set fresh values, as EarnMoneyBySecondTask does with its target, and
            // LoadSaveData then writes the saved ones over them, so the order cannot be swapped.
            // Of two saved tasks in one group the lower id wins, because the map is sorted and
            // StartTask refuses the second.
            StartTask(id, false);
            if (BaseTask* task = GetRunningTask(id)) {
                task->LoadSaveData(saved);
                _restoredRunningTasks.push_back(Find(_runningTasks, task));
            } else {
                Debug::LogError("加载运行中的任务失败: " + Id(id));
            }
        }
        for (const auto& [id, saved] : record->lstWaitingGetRewardTask) {
            const cfg::TaskData* row = GetTaskData(id);
            if (!row) {
                Debug::LogError("加载待领奖任务失败，找不到配置: " + Id(id));
                continue;
            }
            // A damaged record could name a claimed row (paid twice) or a group already occupied.
            const int groupId = GetGroupId(id);
            if (_completedTaskIdSet.contains(id) || HasRunningTaskInGroup(groupId) ||
                HasWaitingGetRewardTaskInGroup(groupId)) {
                Debug::LogError("加载待领奖任务失败: " + Id(id));
                continue;
            }
            TaskPtr task = CreateTask(row);
            if (!task) {
                Debug::LogError("加载待领奖任务失败: " + Id(id));
                continue;
            }
            // Not started: the task is done and only awaits its claim. OnTaskCompleted is not
            // called either, so its completion is not announced twice.
            task->LoadSaveData(saved);
            task->Complete();
            _waitingRewardTasks.push_back(task);
        }
        OnLoad(*record);
    }

    // The restore runs before the scene has read its own saves (the egg shop reads its level on
    // its first frame), so a restored task's start check may have read a state not yet loaded:
    // Init, a second after the scene has loaded, checks again.
    void RecheckRestoredTasks() {
        // Taken out of the field, so a second Init has nothing to recheck.
        std::vector<TaskPtr> restored = std::move(_restoredRunningTasks);
        _restoredRunningTasks.clear();
        for (const TaskPtr& task : restored) {
            if (!task || task->IsCompleted || Find(_runningTasks, task.get()) == nullptr) continue;
            const bool queued = std::any_of(_waitCompleteQueue.begin(), _waitCompleteQueue.end(),
                                            [&](const TaskPtr& q) { return q == task; });
            if (!queued) task->CheckStartCondition();
        }
    }

    static TaskPtr Find(const std::vector<TaskPtr>& list, const BaseTask* task) {
        for (const auto& held : list)
            if (held.get() == task) return held;
        return nullptr;
    }
    bool AnyInGroup(const std::vector<TaskPtr>& list, int groupId) const {
        return std::any_of(list.begin(), list.end(),
                           [&](const TaskPtr& task) { return GetGroupId(task->TaskId()) == groupId; });
    }

    std::vector<const TGroupData*> _allGroupData;
    std::vector<TaskPtr> _runningTasks;
    std::vector<TaskPtr> _waitingRewardTasks;
    std::deque<TaskPtr> _waitCompleteQueue;
    std::vector<TaskPtr> _restoredRunningTasks;
    bool _isInitialized = false;
    bool _isDirty = false;
};

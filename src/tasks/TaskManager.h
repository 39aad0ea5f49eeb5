#pragma once
// The main-line task strip: the task table's rows run one at a time in file order. Starting a row
// runs its commands; completing it pays its reward at once and plays the task-complete sound. The
// HUD task tip asks for the next row when its hide animation ends; should no tip ask, the strip
// asks itself a little later so the line never stalls. Saved under "TaskManager".
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"
#include "platform/engine/Coroutine.h"
#include "tasks/BaseTask.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace GameLogic {
enum class FeatureEnum : int;
}

class TaskManager final : public VorLabs::SingletonBase<TaskManager>, public ITaskManager, public ISaveable {
public:
    static constexpr const char* SaveKey = "TaskManager";
    static constexpr int MAX_CONCURRENT_TASK_COUNT = 1;
    // Longer than the tip's hide animation, so the tip's own request normally comes first.
    static constexpr float FallbackFillDelaySeconds = 3.f;

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::vector<int> lstCompletedTasks;
        std::map<int, std::string> lstRuningTask;
        template <class V> void Fields(V& v) {
            v("lstCompletedTasks", lstCompletedTasks);
            v("lstRuningTask", lstRuningTask);
        }
        void Clear() override {
            SaveRecord::Clear();
            lstCompletedTasks.clear();
            lstRuningTask.clear();
        }
    };

    ~TaskManager() override;

    void StartShowTask();
    void ScheduleFillTaskList();
    void FillTaskList();
    void StartTask(int taskId, bool isFirstStart);
    void CompleteTask(BaseTask* task);

    void AddTaskToWaitCompleteQueue(BaseTask* task) override;
    void OnTaskProgressChanged(int taskId) override;

    bool IsTaskCompleted(int taskId) const { return _CompletedTaskSet.contains(taskId); }
    bool IsTaskCompleted(const BaseTask* task) const { return task && IsTaskCompleted(task->TaskId()); }
    bool IsTaskRunning(int taskId) const { return GetRunningTask(taskId) != nullptr; }
    bool IsTaskRunning(const BaseTask* task) const;
    BaseTask* GetRunningTask(int taskId) const;
    // The one running task, or none.
    BaseTask* GetCurrentTask() const { return _lstRuningTasks.empty() ? nullptr : _lstRuningTasks.front().get(); }
    const cfg::TaskData* GetTaskData(int taskId) const;
    static std::string GetTaskIconUrl(const cfg::TaskConditionData* data);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    // How many times start-up has called StartShowTask.
    int startShowTaskCount() const { return _startShowTaskCount; }

private:
    friend class VorLabs::SingletonBase<TaskManager>;
    TaskManager();
    void OnFeatureUnlocked(GameLogic::FeatureEnum feature);
    void ProcessWaitCompleteQueue();
    void OnFallbackFill();
    Coroutine FillNextFrame();

    std::set<int> _CompletedTaskSet;
    std::vector<const cfg::TaskData*> _allTasks;
    std::vector<std::shared_ptr<BaseTask>> _lstRuningTasks;
    // Held, so a report queued twice still names a live task when its repeat is drained.
    std::deque<std::shared_ptr<BaseTask>> _queueWaitComplete;
    bool _isFillTaskListScheduled = false;
    CoroutineHandle _fillTaskListStep;
    std::uint32_t _fallbackTimerId = 0;
    bool _isDirty = false;
    int _startShowTaskCount = 0;
};

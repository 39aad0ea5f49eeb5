/*
 * Runs the player's tasks from configuration to reward. FillTaskList picks the first row not yet
 * completed, StartTask creates and starts it, and a finished task waits in a queue that the
 * per-frame update drains into CompleteTask. Completion pays the reward, announces the result and
 * sets a fallback timer that asks for the next task if nothing else has. The running list, the
 * completed set and the wait queue are the shared state, and the first two are what gets saved.
 */
#include "tasks/TaskManager.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/audio/AudioManager.h"
#include "core/runtime/CommandManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "framework/MonoMgr.h"
#include "framework/ReferencePool.h"
#include "library/TimeManager.h"
#include "platform/lang/Log.h"
#include "tasks/TaskFactory.h"

#include <algorithm>
#include <limits>

using GameLogic::FeatureEnum;
using GameLogic::MsgType;

namespace {
constexpr auto TaskFeature = static_cast<FeatureEnum>(5000);
std::string Id(int id) { return std::to_string(id); }
} // namespace

TaskManager::TaskManager() {
    _lstRuningTasks.reserve(MAX_CONCURRENT_TASK_COUNT);
    // Row order matters: FillTaskList takes the first uncompleted row, so this order is the order
    // of play.
    _allTasks = cfg::ConfigManager::inst().GetTaskData();
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey))
        _CompletedTaskSet = std::set<int>(record->lstCompletedTasks.begin(), record->lstCompletedTasks.end());
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &TaskManager::OnFeatureUnlocked);
    SaveManager::RegisterSaveable(this);
    Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &TaskManager::ProcessWaitCompleteQueue));
}

TaskManager::~TaskManager() {
    SaveManager::UnregisterSaveable(this);
    MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &TaskManager::OnFeatureUnlocked);
    Framework::MonoMgr::inst().RemoveUpdateListener(Action<>::Bind(this, &TaskManager::ProcessWaitCompleteQueue));
    // A pending step would otherwise resume on a destroyed manager and call FillTaskList.
    if (_isFillTaskListScheduled) Framework::MonoMgr::inst().StopCoroutine(_fillTaskListStep);
    _isFillTaskListScheduled = false;
    if (_fallbackTimerId != 0) VorLabs::TimeManager::Remove(_fallbackTimerId);
    // Calls the task's own Complete directly, not CompleteTask, so shutting down grants no reward
    // and marks nothing as completed.
    for (auto& task : _lstRuningTasks) task->Complete();
}

void TaskManager::StartShowTask() {
    ++_startShowTaskCount;
    if (!GameLogic::FeatureManager::inst().IsFeatureUnlocked(TaskFeature)) return;
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) {
        // Passing false skips only the analytics start event; Start, ON_TASK_STARTED and the row's
        // commands still run for a restored task.
        for (const auto& [id, saved] : record->lstRuningTask) {
            StartTask(id, false);
            // StartTask returns nothing and may refuse, for instance when the row has gone from
            // the configuration, so the lookup tells whether there is a task to load into.
            if (BaseTask* task = GetRunningTask(id)) task->LoadSaveData(saved);
            else Debug::LogError("加载任务失败: " + Id(id));
        }
    }
    // Does nothing if a task was restored, since it fills only an empty list.
    FillTaskList();
}

void TaskManager::OnFeatureUnlocked(FeatureEnum feature) {
    if (feature == TaskFeature) FillTaskList();
}

void TaskManager::ScheduleFillTaskList() {
    if (_isFillTaskListScheduled) return;
    // Set before the coroutine starts, so repeated requests within a frame lead to one fill.
    _isFillTaskListScheduled = true;
    _fillTaskListStep = Framework::MonoMgr::inst().StartCoroutine(FillNextFrame());
}

Coroutine TaskManager::FillNextFrame() {
    co_await NextFrame{};
    // Cleared before filling, so a request made during FillTaskList can schedule another step, and
    // the destructor does not stop one that has already run.
    _isFillTaskListScheduled = false;
    _fillTaskListStep = {};
    FillTaskList();
}

void TaskManager::FillTaskList() {
    if (!_lstRuningTasks.empty()) return;
    // With rows 1, 2, 3 and completed ids 1 and 2, this picks 3. A completed id that has no row is
    // simply never matched.
    const auto next = std::find_if(_allTasks.begin(), _allTasks.end(),
                                   [this](const cfg::TaskData* row) { return !_CompletedTaskSet.contains(row->Id); });
    if (next == _allTasks.end()) {
        Debug::LogError("没有可用的任务");
        return;
    }
    std::string all = "all tasks: ";
    for (const auto* row : _allTasks) all += "\n" + Id(row->Id) + " " + row->DescriptionT;
    Debug::Log(all);
    Debug::Log("task: " + Id((*next)->Id) + " " + (*next)->DescriptionT);
    StartTask((*next)->Id, true);
}

void TaskManager::StartTask(int taskId, bool isFirstStart) {
    if (IsTaskCompleted(taskId)) {
        Debug::LogWarning("任务 " + Id(taskId) + " 已经完成，无法再次启动");
        return;
    }
    if (IsTaskRunning(taskId)) {
        Debug::LogWarning("任务 " + Id(taskId) + " 已经在运行中");
        return;
    }
    if (static_cast<int>(_lstRuningTasks.size()) >= MAX_CONCURRENT_TASK_COUNT) {
        Debug::LogWarning("已达到最大同时任务数量限制: " + Id(MAX_CONCURRENT_TASK_COUNT));
        return;
    }
    const cfg::TaskData* row = GetTaskData(taskId);
    if (!row) {
        Debug::LogError("找不到任务配置: " + Id(taskId));
        return;
    }
    auto task = TaskFactory::CreateTask(row, this);
    if (!task) {
        Debug::LogError("创建任务失败: " + Id(taskId));
        return;
    }
    // Taken before the move below, which leaves the unique pointer empty.
    BaseTask* started = task.get();
    // Must come before Start: a task that finds its condition already met can be queued only if it
    // is in this list. Shared ownership lets the wait queue hold it too.
    _lstRuningTasks.push_back(std::shared_ptr<BaseTask>(std::move(task)));
    if (isFirstStart) AnalysticsUtil::TaskStart(taskId);
    started->Start();
    _isDirty = true;
    MsgType::ON_TASK_STARTED.SafeInvoke(taskId);
    for (const auto& command : row->LstCommand) CommandManager::inst().ExecuteCommand(command.Name, command.Args);
}

// Completes at most one task per update, so three queued tasks take three frames. Deferring to the
// update also keeps a task from being removed while its own event handler is still running.
void TaskManager::ProcessWaitCompleteQueue() {
    if (_queueWaitComplete.empty()) return;
    std::shared_ptr<BaseTask> task = _queueWaitComplete.front();
    _queueWaitComplete.pop_front();
    CompleteTask(task.get());
}

void TaskManager::CompleteTask(BaseTask* task) {
    const int id = task->TaskId();
    // The same task can be queued twice; the second pass stops here, so the reward is paid once.
    if (IsTaskCompleted(id)) {
        Debug::LogWarning("任务 " + Id(id) + " 已经完成");
        return;
    }
    const auto it = std::find_if(_lstRuningTasks.begin(), _lstRuningTasks.end(),
                                 [task](const auto& running) { return running.get() == task; });
    if (it == _lstRuningTasks.end()) {
        Debug::LogWarning("任务 " + Id(id) + " 不在运行列表中");
        return;
    }
    // Keeps the task alive past the erase, which also invalidates the iterator; its reward and
    // start time are still read below.
    std::shared_ptr<BaseTask> done = *it;
    _lstRuningTasks.erase(it);
    done->Complete();
    // Recorded before ON_TASK_COMPLETED, so a listener that asks for the next task does not get
    // this one again.
    _CompletedTaskSet.insert(id);
    GameLogic::MoneyManager::inst().TryAddResource(done->TaskData->Reward.get());
    MsgType::ON_TASK_COMPLETED.SafeInvoke(id);
    AnalysticsUtil::TaskEnd(id, done->StartHeartTime);
    _isDirty = true;
    Debug::Log("任务 " + Id(id) + " 已完成");
    if (auto* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::TaskComplete, std::numeric_limits<float>::max(), true, nullptr);
    // The HUD tip normally asks for the next task; without one on stage the strip asks itself.
    if (_fallbackTimerId != 0) VorLabs::TimeManager::Remove(_fallbackTimerId);
    // Any earlier timer was removed just above, so the delay counts from the latest completion.
    _fallbackTimerId = VorLabs::TimeManager::Add(FallbackFillDelaySeconds, Action<>::Bind(this, &TaskManager::OnFallbackFill));
}

void TaskManager::OnFallbackFill() {
    // Forgotten first, so later code does not try to remove a timer that has already fired.
    _fallbackTimerId = 0;
    if (_lstRuningTasks.empty()) ScheduleFillTaskList();
}

void TaskManager::AddTaskToWaitCompleteQueue(BaseTask* task) {
    for (const auto& running : _lstRuningTasks)
        if (running.get() == task) {
            // Queues the list's shared pointer, not the raw argument, so the task stays alive
            // until its turn. Duplicates are accepted and dropped in CompleteTask.
            _queueWaitComplete.push_back(running);
            return;
        }
    // Not ours: nothing could complete it later.
    if (task) Debug::LogWarning("任务 " + Id(task->TaskId()) + " 不在运行列表中");
}

void TaskManager::OnTaskProgressChanged(int taskId) {
    _isDirty = true;
    MsgType::ON_TASK_PROGRESS_CHANGED.SafeInvoke(taskId);
}

// Compares addresses, not ids, so another object with the same task id does not count; null gives
// false.
bool TaskManager::IsTaskRunning(const BaseTask* task) const {
    return task && std::any_of(_lstRuningTasks.begin(), _lstRuningTasks.end(),
                               [task](const auto& running) { return running.get() == task; });
}

// The caller gets a pointer it does not own, or null when the id is not running.
BaseTask* TaskManager::GetRunningTask(int taskId) const {
    for (const auto& task : _lstRuningTasks)
        if (task->TaskId() == taskId) return task.get();
    return nullptr;
}

const cfg::TaskData* TaskManager::GetTaskData(int taskId) const {
    for (const auto* row : _allTasks)
        if (row->Id == taskId) return row;
    return nullptr;
}

// A type name of BuyEggConditionData gives Sprites/Task/BuyEgg. A name without the suffix is used
// whole, and null gives just the folder.
std::string TaskManager::GetTaskIconUrl(const cfg::TaskConditionData* data) {
    if (!data) return "Sprites/Task/";
    std::string name(data->TypeName());
    const std::string suffix = "ConditionData";
    if (const auto at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
    return "Sprites/Task/" + name;
}

std::unique_ptr<SaveDataBase> TaskManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->lstCompletedTasks.assign(_CompletedTaskSet.begin(), _CompletedTaskSet.end());
    // The record comes from a pool and may still hold entries from earlier use. The assign above
    // replaces its list, but the loop below only adds or overwrites keys.
    record->lstRuningTask.clear();
    // A task still waiting in the completion queue is saved as running, because it leaves the list
    // only in CompleteTask.
    for (const auto& task : _lstRuningTasks) record->lstRuningTask[task->TaskId()] = task->GetSaveData();
    return record;
}

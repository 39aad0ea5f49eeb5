#pragma once
// A running task: the live form of one task row. It hears game events or polls a counter, keeps
// its own progress, reports to its owner and writes that progress as a short save string.
// Owners never construct kinds directly: TaskFactory picks the kind from the row's condition.
#include "config/TaskData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseTask;

// The owner of running tasks: the main-line strip and the grouped managers.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;
    virtual void AddTaskToWaitCompleteQueue(BaseTask* task) = 0;
    virtual void OnTaskProgressChanged(int taskId) = 0;
};

class BaseTask {
public:
    virtual ~BaseTask() = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    const cfg::TaskData* TaskData = nullptr; // shared with the tables, never owned
    bool IsCompleted = false;
    int StartHeartTime = -1;
    ITaskManager* TaskManager = nullptr; // not owned

    int TaskId() const { return TaskData->Id; }

    virtual void Start();
    // What Start checks of the game's state once subscribed (a condition already met reports
    // completion); empty for the kinds that only count what happens from their start on.
    virtual void CheckStartCondition() {}
    virtual void Complete();
    virtual float GetProgress() const = 0;
    virtual std::string GetProgressText() const = 0;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
    // None when the first placeholder names no field of the condition.
    virtual std::optional<std::string> GetDescription() const;
    virtual std::string GetSaveData() const = 0;
    virtual void LoadSaveData(const std::string& saveData) = 0;

    void NotifyCompletion();

protected:
    explicit BaseTask(const cfg::TaskData& taskData) : TaskData(&taskData) {}
    void ReportProgress();
};

namespace TaskText {
// The translated text with "{Name}" filled from the condition's field of that name.
std::optional<std::string> FillDescription(const std::string& translated, const cfg::TaskConditionData* condition);
// "a|b|c" without its empty items.
std::vector<std::string> SplitSave(const std::string& text);
bool ReadInt(std::string_view text, int& out);
} // namespace TaskText

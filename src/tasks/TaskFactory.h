#pragma once
// Makes the task kind that matches a row's condition class, owned by the given manager, not started.
#include "tasks/BaseTask.h"

#include <memory>

class TaskFactory {
public:
    static std::unique_ptr<BaseTask> CreateTask(const cfg::TaskData* taskData, ITaskManager* taskManager);
};

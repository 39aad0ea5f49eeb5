#include "tasks/TaskManager.h"

void TaskManager::StartShowTask() { ++_startShowTaskCount; }

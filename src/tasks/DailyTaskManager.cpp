#include "tasks/DailyTaskManager.h"

void DailyTaskManager::Init() { ++_initCount; }

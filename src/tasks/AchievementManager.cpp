#include "tasks/AchievementManager.h"

void AchievementManager::Init() { ++_initCount; }

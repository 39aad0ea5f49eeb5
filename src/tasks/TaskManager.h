#pragma once
// The main-line task strip. Start-up calls StartShowTask once the game scene has loaded.
#include "library/SingletonBase.h"

class TaskManager : public VorLabs::SingletonBase<TaskManager> {
public:
    void StartShowTask();
    // How many times start-up has called it.
    int startShowTaskCount() const { return _startShowTaskCount; }

private:
    friend class VorLabs::SingletonBase<TaskManager>;
    TaskManager() = default;
    int _startShowTaskCount = 0;
};

#pragma once
// The daily-task list.
#include "ui/framework/OcclusionFullWinExtend.h"

class DailyTaskWindow : public OcclusionFullWinExtend {
public:
    DailyTaskWindow() = default;
};

#pragma once
// The achievement list.
#include "ui/framework/OcclusionFullWinExtend.h"

class AchievementWindow : public OcclusionFullWinExtend {
public:
    AchievementWindow() = default;
};

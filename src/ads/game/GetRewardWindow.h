#pragma once
// Shows and pays a reward after a rewarded video.
#include "ui/framework/OcclusionFullWinExtend.h"

class GetRewardWindow : public OcclusionFullWinExtend {
public:
    GetRewardWindow() = default;
};

#pragma once
// The tutorial's window: a mask and a finger over the UI object a guide step points at.
#include "ui/framework/OcclusionFullWinExtend.h"

class GuideWindow : public OcclusionFullWinExtend {
public:
    GuideWindow() = default;
};

#pragma once
// The homeland's build and upgrade window.
#include "ui/framework/OcclusionFullWinExtend.h"

class HomelandUpgradeWindow : public OcclusionFullWinExtend {
public:
    HomelandUpgradeWindow() = default;
};

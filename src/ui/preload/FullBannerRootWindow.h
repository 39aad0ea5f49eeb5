#pragma once
// The banner root window: lies at the bottom of the UI root for the whole run and holds the
// placeholder of the banner ad.
#include "ui/framework/WindowExtend.h"

class FullBannerRootWindow : public WindowExtend {
public:
    FullBannerRootWindow();
};

#pragma once
// The settings window: sound, music and vibration switches.
#include "ui/framework/OcclusionFullWinExtend.h"

class SettingWindow : public OcclusionFullWinExtend {
public:
    SettingWindow() = default;
};

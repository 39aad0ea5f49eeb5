#pragma once
// Plays the reward effects over the HUD.
#include "ui/framework/OcclusionFullWinExtend.h"

class PlayEffectWindow : public OcclusionFullWinExtend {
public:
    PlayEffectWindow() = default;
};

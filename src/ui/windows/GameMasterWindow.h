#pragma once
// The game-master window.
#include "ui/framework/OcclusionFullWinExtend.h"

class GameMasterWindow : public OcclusionFullWinExtend {
public:
    GameMasterWindow() = default;
};

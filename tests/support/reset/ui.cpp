// The game's windows, their settings and the HUD statics.
#include "support/ResetBetweenTests.h"

#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/TipWithIconComponent.h"

namespace {
// Registers three steps for the window layer: the open and close slots are emptied first (0), the
// windows and HUD statics go next (100), and the shared window settings return to fixed values
// after the engine's step (500).
const testreset::Step kCallbacks(testreset::kCallbacks, "the windows' open and close slots", [] {
    WindowExtend::calleeWindowOpen = {};
    WindowExtend::calleeWindowClose = {};
});
const testreset::Step kWindows(testreset::kWindows, "the windows", [] {
    TipWithIconComponent::ResetForTests();
    WindowManager::ResetForTests();
    UIStacker::ResetForTests();
    UITool::ResetForTests();
    OcclusionFullWinExtend::FixBottomHeight = 0.f;
});
// After the engine: the sounds are its objects.
const testreset::Step kWindowSettings(testreset::kStatics, "the windows' settings", [] {
    // These durations are written out here, so a changed default has to be changed here too, or
    // tests after the first would run with other fades.
    WindowExtend::fadeInDuration = 0.5f;
    WindowExtend::fadeOutDuration = 0.3f;
    WindowExtend::openAudio = nullptr;
    WindowExtend::closeAudio = nullptr;
    WindowExtend::calleeWindowOpen = {};
    WindowExtend::calleeWindowClose = {};
});
} // namespace

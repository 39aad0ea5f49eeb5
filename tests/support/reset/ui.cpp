// The game's windows and HUD statics.
#include "support/ResetBetweenTests.h"

#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/TipWithIconComponent.h"

namespace {
const testreset::Step kWindows(testreset::kWindows, "the windows", [] {
    TipWithIconComponent::ResetForTests();
    WindowManager::ResetForTests();
    UIStacker::ResetForTests();
    UITool::ResetForTests();
    OcclusionFullWinExtend::FixBottomHeight = 0.f;
});
} // namespace

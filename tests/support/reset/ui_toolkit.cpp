// The UI toolkit: packages, object extensions, the root's windows, tweens and timers, fonts and
// the settings the game gives it.
#include "support/ResetBetweenTests.h"

#include "platform/ui/Clock.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"

namespace {
const testreset::Step kToolkit(testreset::kWindows + 50, "the UI toolkit", [] {
    UIKit::UIPackage::RemoveAllPackages();
    UIKit::UIObjectFactory::Clear();
    UIKit::GRoot::inst().Reset();
    UIKit::Stage::Reset();
});
// After the engine: the fonts and the button sound are its objects.
const testreset::Step kSettings(testreset::kStatics, "the UI toolkit's settings", [] {
    UIKit::FontManager::Clear();
    UIKit::UIConfig::buttonSound = nullptr;
    UIKit::UIConfig::defaultFont.clear();
    UIKit::UIConfig::stageCameraBackground = {0.f, 0.f, 0.f, 1.f};
    UIKit::UIConfig::touchScrollSensitivity = 20.f;
    UIKit::UIConfig::clickDragSensitivity = 50.f;
    UIKit::UBBParser::inst.reset();
});
} // namespace

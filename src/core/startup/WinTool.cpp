/*
 * Describes each window as a row of identifier, skin type and window type, and feeds the rows to
 * WindowManager one UI package at a time. RegisterWindows runs once behind a flag and calls
 * InitWindowPackage for each package. The opening helpers hold no window themselves: they pass an
 * identifier, and arguments wrapped in std::any, to the same manager. A window that reads such an
 * argument has to cast it to exactly the type wrapped here.
 */
#include "core/startup/WinTool.h"

#include "ads/game/AskAdWindow.h"
#include "ads/game/GetRewardWindow.h"
#include "ads/game/PlayEffectWindow.h"
#include "ui/bindings/GameBinder.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/preload/FullBannerRootWindow.h"
#include "ui/preload/PreloadWindow.h"
#include "ui/windows/AchievementWindow.h"
#include "ui/windows/DailyTaskWindow.h"
#include "ui/windows/EggShopUpgradeWindow.h"
#include "ui/windows/GameMasterWindow.h"
#include "ui/windows/GetNewSpawnerWindow.h"
#include "ui/windows/GuideWindow.h"
#include "ui/windows/HomelandUpgradeWindow.h"
#include "ui/windows/SettingWindow.h"
#include "ui/windows/TipWindow.h"

void WinTool::RegisterWindows() {
    // The flag is raised before any row is built, so a repeated or nested call returns here and
    // registers nothing twice.
    if (_isRegistered) return;
    _isRegistered = true;
    using namespace UI::Preload;
    using namespace UI::Game;
    const std::vector<Window> preload = {
        Window(WindowId::FULL_ROOT, SkinTypeOf<UIFullBannerRootFrame>(), WindowTypeOf<FullBannerRootWindow>(), false),
        Window(WindowId::PRELOAD, SkinTypeOf<UIPreloadFrame>(), WindowTypeOf<PreloadWindow>(), false),
    };
    // The package name and binder apply to the whole list, so a new window's row belongs in the
    // list of the package that holds its skin.
    InitWindowPackage(BinderTypeOf<PreloadBinder>(), "Preload", preload);
    const std::vector<Window> game = {
        Window(WindowId::GAME_MAIN, SkinTypeOf<UIGameMainFrame>(), WindowTypeOf<GameMainWindow>(), false),
        Window(WindowId::GET_NEW_SPAWNER, SkinTypeOf<UIGetNewSpawnerFrame>(), WindowTypeOf<GetNewSpawnerWindow>(), false),
        Window(WindowId::TIP, SkinTypeOf<UITipFrame>(), WindowTypeOf<TipWindow>(), false),
        Window(WindowId::GUIDE, SkinTypeOf<UIGuideFrame>(), WindowTypeOf<GuideWindow>(), false),
        Window(WindowId::ASK_AD, SkinTypeOf<UIAdAskFrame>(), WindowTypeOf<AskAdWindow>(), false),
        Window(WindowId::GET_REWARD, SkinTypeOf<UIGetRewardFrame>(), WindowTypeOf<GetRewardWindow>(), false),
        Window(WindowId::EGG_SHOP_UPGRADE, SkinTypeOf<UIEggShopUpgradeFrame>(), WindowTypeOf<EggShopUpgradeWindow>(), false),
        Window(WindowId::GM, SkinTypeOf<UIGameMasterFrame>(), WindowTypeOf<GameMasterWindow>(), false),
        Window(WindowId::SETTING, SkinTypeOf<UISettingFrame>(), WindowTypeOf<SettingWindow>(), false),
        Window(WindowId::ACHIEVEMENT, SkinTypeOf<UIAchievementFrame>(), WindowTypeOf<AchievementWindow>(), false),
        Window(WindowId::DAILY_TASK, SkinTypeOf<UIDailyTaskFrame>(), WindowTypeOf<DailyTaskWindow>(), false),
        Window(WindowId::PLAY_EFFECT, SkinTypeOf<UIPlayEffectFrame>(), WindowTypeOf<PlayEffectWindow>(), false),
        Window(WindowId::HOMELAND_UPGRADE, SkinTypeOf<UIHomelandUpgradeFrame>(), WindowTypeOf<HomelandUpgradeWindow>(), false),
    };
    InitWindowPackage(BinderTypeOf<GameBinder>(), "Game", game);
}

void WinTool::InitWindowPackage(const BinderType& binderType, const std::string& packageName,
                                const std::vector<Window>& windowList) {
    // Binding happens once per package, ahead of the loop: the thirteen game rows share one
    // BindAll call.
    binderType.BindAll();
    for (const Window& w : windowList)
        WindowManager::Register(w.windowId, packageName, binderType, w.skinType, w.windowType, w.multiOpen);
}

void WinTool::ShowAsk(const std::string&, const Action<>&, const Action<>&) {}

// The arguments are positional: content first, title second, both held as std::string.
void WinTool::ShowConfirm(const std::string& ubbContent, const std::string& title) {
    WindowManager::Open(WindowId::CONFIRM, {std::any(ubbContent), std::any(title)});
}

void WinTool::FlashTip(const std::string& htmlText) { WindowManager::Open(WindowId::FLASH_TIP, {std::any(htmlText)}); }

// The std::any holds its own copy of the delegate object, so the caller's variable may go out of
// scope after the call.
void WinTool::Blink(const Action<>& onBlink) { WindowManager::Open(WindowId::WIN_SWEEP, {std::any(onBlink)}); }

// No nesting count is kept here: after two calls with true, a single call with false already asks
// for the close.
void WinTool::BlockTouch(bool block) {
    if (block) WindowManager::Open(WindowId::TOUCH_BLOCK);
    else WindowManager::Close(WindowId::TOUCH_BLOCK, false);
}

// The HUD's ad parts in the running game, on the engine's clock with the ad network stand-in: the
// banner strip under the full-screen windows, the action row's watch-ad button and the fly effects.
#include "BootFixture.h"
#include "ScriptedPlayer.h"

#include "ads/core/ADTrader.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/VuvAdBroker.h"
#include "ads/game/AdAgent.h"
#include "ads/game/AdLabor.h"
#include "ads/game/PlayEffectWindow.h"
#include "core/components/ParticleEndPosFixer.h"
#include "core/startup/GameProcedure.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Window.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"

#include <algorithm>

namespace boottest {
namespace {

using GameLogic::FeatureEnum;
using GameLogic::MoneyManager;

float Now() { return Time::realtimeSinceStartup(); }

// A window's place on the root, bottom first; -1 when it is not on stage.
int StageIndex(const UIKit::Window* window) {
    const auto& windows = UIKit::GRoot::inst().windows();
    const auto it = std::find(windows.begin(), windows.end(), window);
    return it == windows.end() ? -1 : static_cast<int>(it - windows.begin());
}

bool AdRulesStarted() { return AdAgent::HasInstance() && AdAgent::inst().appStarted(); }

class HudAdsTest : public BootTest {
protected:
    // Frames until the ad rules have made their start check and the ad networks are ready.
    bool WaitForAds() {
        return RunUntil([] { return AdRulesStarted() && AdLabor::hasInit(); }, 1200);
    }
};

// With the banner feature open from the start, the strip is reserved by the first banner timer,
// 5 s after the rules' start check; the HUD keeps above it and the network's banner shows in it.
TEST_F(HudAdsTest, TheBannerStripComesFiveSecondsAfterTheStartCheckUnderTheHud) {
    LoadFirstScene();
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    float check = -1.f, reserved = -1.f;
    for (int i = 0; i < 3000 && (reserved < 0.f || !Current<GameProcedure>()); ++i) {
        FrameAfterConsent();
        if (check < 0.f && AdRulesStarted()) check = AdLabor::lastVideoClose();
        if (reserved < 0.f && OcclusionFullWinExtend::FixBottomHeight > 0.f) reserved = Now();
    }
    ASSERT_GE(check, 0.f) << "the ad rules never started";
    ASSERT_GE(reserved, 0.f) << "the strip never came";
    EXPECT_NEAR(reserved - check, AdLabor::BANNER_FIRST_SEC, 2 * kFrame);
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, UI::Preload::UIBannerPlaceHolder::StripHeight);

    auto* holder = UI::Preload::UIBannerPlaceHolder::inst;
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isShowUp());
    EXPECT_FLOAT_EQ(holder->height(), 120.f);
    GameMainWindow* hud = GameMainWindow::inst;
    ASSERT_NE(hud, nullptr);
    const float rootHeight = UIKit::GRoot::inst().height();
    EXPECT_FLOAT_EQ(hud->y(), 0.f);
    EXPECT_FLOAT_EQ(hud->height(), rootHeight - 120.f) << "the HUD ends where the strip begins";
    WindowExtend* bannerRoot = WindowManager::GetWindow(WindowId::FULL_ROOT);
    ASSERT_NE(bannerRoot, nullptr);
    EXPECT_GE(StageIndex(bannerRoot), 0);
    EXPECT_LT(StageIndex(bannerRoot), StageIndex(hud))
        << "the banner root lies under the HUD";

    ASSERT_TRUE(RunUntil([] {
        auto* banner = dynamic_cast<Ad::VuvBannerView*>(Ad::ADUnitBase::FetchUnit("admob_banner_1"));
        return banner != nullptr && banner->view() != nullptr && banner->view()->visible();
    }, 600)) << "the network's banner shows once loaded";

    // Turning ads off takes the banner down and gives the HUD the whole screen back.
    AdAgent::SetNoAds(true);
    EXPECT_FALSE(holder->isShowUp());
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 0.f);
    EXPECT_FLOAT_EQ(hud->height(), rootHeight);
}

TEST_F(HudAdsTest, ALockedBannerFeatureLeavesTheScreenWhole) {
    ASSERT_NE(StartGame(), nullptr);
    ASSERT_TRUE(WaitForAds());
    const float check = AdLabor::lastVideoClose();
    ASSERT_TRUE(RunUntil([&] { return Now() > check + 8.f; }, 1200));
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 0.f);
    ASSERT_NE(UI::Preload::UIBannerPlaceHolder::inst, nullptr);
    EXPECT_FALSE(UI::Preload::UIBannerPlaceHolder::inst->isShowUp());
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 120.f) << "the unlock reserves the strip at once";
}

// The row's watch-ad button is the ad layer's: it follows the tickets and the video's state, and a
// tap spends a ticket or plays the video before the owner hears of the reward.
struct WatchCase {
    const char* name;
    const char* scene;
    int tickets;
    const char* page;
    bool touchable;
    std::vector<bool> rewards;
    int ticketsAfter;
};

void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class HudWatchAdButton : public HudAdsTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(HudWatchAdButton, TheTapGoesThroughTheAdLayer) {
    const WatchCase& c = GetParam();
    GameMainWindow* hud = StartGame();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(WaitForAds());
    ASSERT_TRUE(RunUntil([] { return ADTrader::inst().IsAvaiable("scn_video_gold_egg"); }, 600));
    MoneyManager::inst().SetAdTicketCount(c.tickets);

    int taps = 0;
    std::vector<bool> rewards;
    hud->ShowAcceptAdButton(true, c.scene, Action<>([&] { ++taps; }),
                            Action<bool>([&](bool canRwd) { rewards.push_back(canRwd); }), "Free");
    auto* button = dynamic_cast<UI::Game::UIbtnAcceptAd*>(hud->panel()->lstButton->GetChildAt(7));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->State, nullptr);
    EXPECT_TRUE(button->visible);
    EXPECT_EQ(button->State->selectedPage(), c.page);
    EXPECT_EQ(button->touchable, c.touchable);
    EXPECT_EQ(hud->button(7).adId, c.scene);

    scripted::ScriptedPlayer p([this] { Frame(); }, kFrame);
    if (c.touchable) EXPECT_TRUE(p.Tap(button, "the watch-ad button"));
    else EXPECT_FALSE(scripted::ScriptedPlayer::Reaches(button));
    EXPECT_EQ(taps, c.touchable ? 1 : 0);
    for (int i = 0; i < 15 * 60; ++i) Frame();
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(MoneyManager::inst().AdTicketCount(), c.ticketsAfter);

    hud->ShowAcceptAdButton(false, c.scene, Action<>(), Action<bool>(), "");
    EXPECT_FALSE(button->visible);
    EXPECT_EQ(hud->button(7).adId, "");
}

INSTANTIATE_TEST_SUITE_P(
    Row, HudWatchAdButton,
    ::testing::Values(WatchCase{"ATicketIsAFinishedVideo", "scn_video_gold_egg", 1, "Ticket", true, {true}, 0},
                      WatchCase{"ALoadedVideoPlays", "scn_video_hatch_skip_time", 0, "Loaded", true, {true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The HUD's fly effects play on the effect overlay and end on the counter's icon.
struct FlyCase {
    const char* name;
    bool money;
};

void PrintTo(const FlyCase& c, std::ostream* os) { *os << c.name; }

class HudFlyEffect : public HudAdsTest, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(HudFlyEffect, TheParticlesFlyFromThePointToTheCounter) {
    const bool money = GetParam().money;
    GameMainWindow* hud = StartGame();
    ASSERT_NE(hud, nullptr);
    const Vector2 start(120.f, 300.f);
    if (money) hud->PlayMoneyEffect(start);
    else hud->PlayDiamondEffect(start);
    auto* overlay = WindowManager::GetWindow<PlayEffectWindow>(WindowId::PLAY_EFFECT);
    ASSERT_NE(overlay, nullptr) << "the effect window opens on demand";
    ParticleSystem* played = money ? overlay->moneyEffect() : overlay->diamondEffect();
    ParticleSystem* other = money ? overlay->diamondEffect() : overlay->moneyEffect();
    ASSERT_NE(played, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(played->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    auto* fixer = played->gameObject()->GetComponentInChildren<ParticleEndPosFixer>(true);
    ASSERT_NE(fixer, nullptr);
    UIKit::GObject* icon = money ? hud->panel()->comMoneyCounter->icon : hud->panel()->comDiamondCounter->icon;
    EXPECT_EQ(fixer->objEnd.get(), icon->displayObject());
    UIKit::GObject* holder = money ? static_cast<UIKit::GObject*>(overlay->panel()->moneyEffectHolder)
                                   : static_cast<UIKit::GObject*>(overlay->panel()->diamondEffectHolder);
    const Vector2 at = holder->LocalToRoot(Vector2(0.f, 0.f));
    EXPECT_NEAR(at.x, start.x, 0.5f);
    EXPECT_NEAR(at.y, start.y, 0.5f);
    EXPECT_EQ(UIKit::GRoot::inst().topWindow(), overlay)
        << "the overlay plays in front";
}

INSTANTIATE_TEST_SUITE_P(Counters, HudFlyEffect,
                         ::testing::Values(FlyCase{"Money", true}, FlyCase{"Diamond", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A money gift of the interstitial lottery flies its coins to the counter half a second after it pays.
TEST_F(HudAdsTest, AWonMoneyGiftFliesCoinsToTheCounter) {
    GameMainWindow* hud = StartGame();
    ASSERT_NE(hud, nullptr);
    InsertAdGiftTurntableComponent* strip = hud->insertAdGiftTurntable();
    ASSERT_NE(strip, nullptr);
    int index = -1;
    for (std::size_t i = 0; i < strip->gifts().size(); ++i)
        if (strip->gifts()[i].Type == cfg::EnumInsertAdGiftType::Money) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "the shipped turntable has a money gift";
    strip->OnLotteryComplete(index);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::PLAY_EFFECT)) << "not before the delay";
    for (int i = 0; i < 20; ++i) Frame();
    auto* overlay = WindowManager::GetWindow<PlayEffectWindow>(WindowId::PLAY_EFFECT);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->moneyEffect(), nullptr);
    EXPECT_TRUE(overlay->moneyEffect()->isPlaying());
    auto* fixer = overlay->moneyEffect()->gameObject()->GetComponentInChildren<ParticleEndPosFixer>(true);
    ASSERT_NE(fixer, nullptr);
    EXPECT_EQ(fixer->objEnd.get(), hud->panel()->comMoneyCounter->icon->displayObject());
}

} // namespace
} // namespace boottest

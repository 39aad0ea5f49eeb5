// The game's ad rules on the road an ad really takes: the service start-up starts the ad agent,
// the AdMob adapter talks to the scripted network stand-in, and the clock is stepped frame by frame.
#include "AdRoadKit.h"

#include "economy/productionline/EggSaleOffice.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "support/ScopedLogListener.h"

using namespace adroad;
using GameLogic::FeatureEnum;
using Script = adsim::UnitScript;

namespace {

constexpr float kSaleDelay = GameLogic::ProductionLine::EggSaleOffice::InsertAdDelay;

bool InsertLoaded() { return ADTrader::inst().IsAvaiable(AdSceneName::SCN_INSERT_GAME_EXIT); }
bool Idle() { return AdLabor::adState() == AdLabor::EnumAdState::None; }

} // namespace

// A sale asks for an interstitial with the sale office's delay; the start check opens a gap of
// 120 real seconds, which every close opens again.
TEST_F(AdRoad, InterstitialsAfterASaleWaitForTheGapAndTheDelay) {
    StartGame();
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Insert);
    ASSERT_TRUE(RunUntil(InsertLoaded, 5));

    for (float t : {startCheck + 10.f, startCheck + 119.f}) {
        RunTo(t);
        AdLabor::ShowInsertAd(kSaleDelay);
        EXPECT_FALSE(AdLabor::insertWaiting()) << "a request inside the gap is dropped, at " << t;
    }
    RunTo(startCheck + 120.2f);
    const float asked = Now();
    AdLabor::ShowInsertAd(kSaleDelay);
    AdLabor::ShowInsertAd(kSaleDelay); // a second sale while one waits changes nothing
    EXPECT_TRUE(AdLabor::insertWaiting());
    Run(kSaleDelay - 0.3f);
    EXPECT_TRUE(insertShows.empty()) << "not before the delay";
    ASSERT_TRUE(RunUntil([&] { return !insertShows.empty(); }, 1));
    EXPECT_GE(insertShows[0] - asked, kSaleDelay - 0.11f);
    EXPECT_GE(insertShows[0] - startCheck, 120.f + kSaleDelay - 0.11f);
    EXPECT_EQ(Ad::AdMonitor::InterstitialShowedCnt(), 1) << "the network showed it";

    ASSERT_TRUE(RunUntil(Idle, 10));
    const float closed = AdLabor::lastVideoClose();
    EXPECT_GT(closed, insertShows[0]);
    ASSERT_TRUE(RunUntil(InsertLoaded, 5)) << "the close asks for the next one";

    RunTo(closed + 119.f);
    AdLabor::ShowInsertAd(kSaleDelay);
    EXPECT_FALSE(AdLabor::insertWaiting()) << "the second honours the gap after the first closed";
    RunTo(closed + 120.2f);
    AdLabor::ShowInsertAd(kSaleDelay);
    EXPECT_TRUE(AdLabor::insertWaiting());
    Run(kSaleDelay + 0.5f);
    ASSERT_EQ(insertShows.size(), 2u);
    EXPECT_GE(insertShows[1] - closed, 120.f + kSaleDelay - 0.11f);
    EXPECT_EQ(Ad::AdMonitor::InterstitialShowedCnt(), 2);
}

// A show that breaks off, is refused or is skipped still answers its owner, once, with no reward,
// and leaves the rules idle; a reward that arrives after the close still counts, once.
struct VideoCase {
    const char* name;
    Script script;
    float waitBeforeShow;
    bool rewarded;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class RewardedRoad : public AdRoad, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedRoad, TheOwnerHearsOnceAndTheRulesEndIdle) {
    const VideoCase& c = GetParam();
    adsim::AdNetwork::Script(kVideoId, c.script);
    StartGame();
    const std::string scene = AdSceneName::SCN_VIDEO_MONEY_BOX;
    ASSERT_TRUE(RunUntil([&] { return ADTrader::inst().IsAvaiable(scene); }, 5));
    Run(c.waitBeforeShow);
    std::vector<bool> answers;
    int videoShows = 0;
    VorLabs::MsgType::SHOW_VIDEO_AD += Action<>([&] { ++videoShows; });
    AdLabor::ShowVideo(scene, Action<bool>([&](bool canRwd) { answers.push_back(canRwd); }));
    EXPECT_EQ(videoShows, 1);
    EXPECT_EQ(AdLabor::adState(), AdLabor::EnumAdState::ShowingVideoAd);
    Run(15);
    EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Ad::AdMonitor::VideoShowingCnt, 0);
    // Nothing is stuck: the next interstitial is judged by the gap alone.
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Insert);
    ASSERT_TRUE(RunUntil(InsertLoaded, 5));
    RunTo(AdLabor::lastVideoClose() + 120.5f);
    EXPECT_TRUE(AdLabor::CanShowInsertAd());
}

Script Mid() { Script s; s.failMidShow = true; return s; }
Script Expires() { Script s; s.expiresAfter = 0.5f; return s; }
Script Order(Script::Reward r) { Script s; s.reward = r; return s; }

INSTANTIATE_TEST_SUITE_P(Shows, RewardedRoad,
                         ::testing::Values(VideoCase{"FailsMidShow", Mid(), 0.f, false},
                                           VideoCase{"ExpiredBeforeTheShow", Expires(), 1.f, false},
                                           VideoCase{"Skipped", Order(Script::Reward::Never), 0.f, false},
                                           VideoCase{"RewardBeforeClose", Order(Script::Reward::BeforeClose), 0.f, true},
                                           VideoCase{"RewardAfterClose", Order(Script::Reward::AfterClose), 0.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the ads-disabled switch on, neither interstitial nor banner is shown or even loaded, while
// the rewarded scenes, which the configuration exempts, are still served.
struct NoAdsCase {
    const char* name;
    bool onAtStart;
};

void PrintTo(const NoAdsCase& c, std::ostream* os) { *os << c.name; }

class NoAdsRoad : public AdRoad, public ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(NoAdsRoad, OnlyTheExemptRewardedScenesAreServed) {
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Insert);
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    if (GetParam().onAtStart) AdAgent::SetNoAds(true);
    StartGame();
    auto* banner = dynamic_cast<Ad::VuvBannerView*>(Ad::ADUnitBase::FetchUnit("admob_banner_1"));
    ASSERT_NE(banner, nullptr);
    if (!GetParam().onAtStart) {
        RunTo(startCheck + 8.f);
        ASSERT_NE(banner->view(), nullptr);
        EXPECT_TRUE(banner->view()->visible()) << "the banner shows while ads are on";
        AdAgent::SetNoAds(true);
        EXPECT_EQ(banner->view(), nullptr) << "turning the switch on takes the banner down";
    }
    const int insertLoads = adsim::AdNetwork::loadCount(kInsertId);
    const int bannerLoads = adsim::AdNetwork::loadCount(kBannerId);
    if (GetParam().onAtStart) {
        EXPECT_EQ(insertLoads, 0);
        EXPECT_EQ(bannerLoads, 0);
    }
    // Sales keep asking through two banner periods.
    for (float t = Now(); t < startCheck + 620.f; t += 30.f) {
        RunTo(t);
        AdLabor::ShowInsertAd(kSaleDelay);
        EXPECT_FALSE(AdLabor::insertWaiting());
    }
    EXPECT_TRUE(insertShows.empty());
    EXPECT_EQ(Ad::AdMonitor::InterstitialShowedCnt(), 0);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kInsertId), insertLoads);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kBannerId), bannerLoads);
    EXPECT_EQ(banner->view(), nullptr);

    const std::string scene = AdSceneName::SCN_VIDEO_GOLD_EGG;
    ASSERT_TRUE(ADTrader::inst().IsAvaiable(scene, true));
    std::vector<bool> answers;
    AdLabor::ShowVideo(scene, Action<bool>([&](bool canRwd) { answers.push_back(canRwd); }));
    Run(10);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Switch, NoAdsRoad,
                         ::testing::Values(NoAdsCase{"OnAtStart", true}, NoAdsCase{"TurnedOnWhilePlaying", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Network ad-unit ids and device ids stay out of the log at info level and above.
TEST_F(AdRoad, TheLogNamesNoUnitOrDeviceId) {
    std::vector<std::string> lines;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level != LogLevel::Debug) lines.push_back(line);
    });
    adsim::AdNetwork::Script(kVideoId, [] { Script s; s.failMidShow = true; return s; }());
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_MONEY_BOX); }, 5));
    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_MONEY_BOX, Action<bool>([](bool) {}));
    Run(10);
    listener.Remove();
    std::vector<std::string> secrets{"ca-app-pub-", Ad::VuvAdBroker::DEV_TEST_DEVICE};
    for (const auto& d : Ad::VuvAdBroker::FixedTestDevices()) secrets.push_back(d);
    for (const auto& line : lines) {
        for (const auto& s : secrets) {
            if (s.empty()) continue;
            EXPECT_EQ(line.find(s), std::string::npos) << line;
        }
    }
}

// The banner comes 5 s after the start check when its feature is open, or the moment the feature
// opens, and takes its strip at the bottom of the screen.
TEST_F(AdRoad, TheBannerComesWithItsFeatureOrItsFirstTimer) {
    StartGame();
    RunTo(startCheck + 30.f);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kBannerId), 0) << "the feature is locked";
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    Run(2);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kBannerId), 1) << "the unlock asks for the banner at once";
    auto* banner = dynamic_cast<Ad::VuvBannerView*>(Ad::ADUnitBase::FetchUnit("admob_banner_1"));
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->view(), nullptr);
    EXPECT_TRUE(banner->view()->visible());
    EXPECT_EQ(OcclusionFullWinExtend::FixBottomHeight, 120.f);
}

TEST_F(AdRoad, TheBannerOfAnOpenFeatureComesAtTheFirstTimer) {
    GameLogic::FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Banner);
    StartGame();
    RunTo(startCheck + 4.8f);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kBannerId), 0);
    RunTo(startCheck + 5.3f);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kBannerId), 1);
}

// Ad events and ad revenue reaching the analytics back end, and the revenue totals kept across a
// restart of the game.
#include "AdRoadKit.h"

#include "platform/services/FacebookService.h"
#include "services/InternalPrefsDef.h"
#include "services/ThirdSDK.h"

#include <algorithm>
#include <variant>

using namespace adroad;
using Script = adsim::UnitScript;

namespace {

const AnalyticsValue* Param(const AnalyticsEvent& e, const std::string& key) {
    for (const auto& [k, v] : e.params)
        if (k == key) return &v;
    return nullptr;
}

double Number(const AnalyticsValue* v) {
    if (!v) return -1.0;
    if (const auto* d = std::get_if<double>(v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    return -1.0;
}

std::string Text(const AnalyticsValue* v) {
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : "<none>";
}

Script Paying(std::int64_t micros) {
    Script s;
    s.paid = {1, micros, "USD"};
    return s;
}

class AdAnalyticsRoad : public AdRoad {
protected:
    // One rewarded video watched to its end.
    void WatchVideo() {
        const std::string scene = AdSceneName::SCN_VIDEO_MONEY_BOX;
        ASSERT_TRUE(RunUntil([&] { return ADTrader::inst().IsAvaiable(scene); }, 5));
        bool answered = false;
        AdLabor::ShowVideo(scene, Action<bool>([&](bool) { answered = true; }));
        ASSERT_TRUE(RunUntil([&] { return answered; }, 10));
        Run(1); // the analytics cache drains one event per pump
    }
    // The game stops (the preference store is written) and starts again.
    static void Restart() {
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        InternalEventManager::inst().ResetForTests();
        InternalEventManager::inst().Init();
    }
};

} // namespace

TEST_F(AdAnalyticsRoad, AShownAdAndItsRevenueReachTheSinkWithTheirParameters) {
    adsim::AdNetwork::Script(kVideoId, Paying(15000));
    StartGame();
    WatchVideo();

    const auto showed = Sent("ad_showed");
    ASSERT_EQ(showed.size(), 1u);
    const AnalyticsEvent& s = showed[0];
    EXPECT_EQ(Text(Param(s, "source")), "admob");
    EXPECT_EQ(Text(Param(s, "unit")), "admob_video_1");
    EXPECT_GE(Number(Param(s, "load_sec")), 0.0);
    EXPECT_EQ(Number(Param(s, "game_name")), 0.0);
    EXPECT_EQ(Text(Param(s, "scene")), AdSceneName::SCN_VIDEO_MONEY_BOX);
    EXPECT_EQ(Text(Param(s, "group")), "grp_video");
    EXPECT_EQ(Number(Param(s, "adType")), 2.0);
    EXPECT_EQ(Param(s, "reason"), nullptr) << "only valued parameters are sent";
    EXPECT_EQ(Param(s, "paidType"), nullptr);

    const auto closes = Sent("ad_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(Param(closes[0], "game_name"), nullptr) << "a close carries no game";

    const auto revenue = Sent("Total_Ads_Revenue_001");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(Text(Param(revenue[0], "currency")), "USD");
    EXPECT_NEAR(Number(Param(revenue[0], "value")), 0.015, 1e-9);
    const auto paid = Sent("ad_paid");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NEAR(Number(Param(paid[0], "paidValue")), 0.015, 1e-9);
    EXPECT_EQ(Number(Param(paid[0], "paidType")), 1.0);

    // The revenue event leaves before its paid report; the noisy events never leave.
    const auto all = AnalyticsSink::Events();
    auto at = [&](const char* name) {
        return std::find_if(all.begin(), all.end(), [&](const AnalyticsEvent& e) { return e.name == name; });
    };
    EXPECT_LT(at("Total_Ads_Revenue_001"), at("ad_paid"));
    EXPECT_EQ(at("ad_request"), all.end());
    EXPECT_NEAR(InternalEventManager::inst().GetTotalAccumulatePaid(), 0.015, 1e-6);
}

TEST_F(AdAnalyticsRoad, RevenueTotalsSurviveARestart) {
    adsim::AdNetwork::Script(kVideoId, Paying(4000));
    StartGame();
    WatchVideo();
    WatchVideo();
    EXPECT_TRUE(Sent("Total_Ads_Revenue_001").empty()) << "less than a cent so far";
    EXPECT_NEAR(InternalEventManager::inst().prevAccumulatePaid(), 0.008, 1e-6);

    Restart();
    EXPECT_NEAR(InternalEventManager::inst().GetTotalAccumulatePaid(), 0.008, 1e-6);
    EXPECT_NEAR(InternalEventManager::inst().prevAccumulatePaid(), 0.008, 1e-6);

    WatchVideo();
    const auto revenue = Sent("Total_Ads_Revenue_001");
    ASSERT_EQ(revenue.size(), 1u) << "the third report brings the gathered amount past a cent";
    EXPECT_NEAR(Number(Param(revenue[0], "value")), 0.012, 1e-6);
    EXPECT_NEAR(InternalEventManager::inst().prevAccumulatePaid(), 0.0, 1e-9);
    EXPECT_NEAR(InternalEventManager::inst().GetTotalAccumulatePaid(), 0.012, 1e-6);

    Restart();
    EXPECT_NEAR(InternalEventManager::inst().GetTotalAccumulatePaid(), 0.012, 1e-6);
    EXPECT_NEAR(PlayerPrefs::GetFloat(InternalPrefsDef::ACCUMULATE_PAID, -1.f), 0.f, 1e-9);
}

// The ad clock runs from the first scene on, so the first loads of a run are timed from their
// real start: a first load that never answers times out, and one that answers is reported with
// its own duration.
TEST_F(AdAnalyticsRoad, TheFirstLoadsOfARunAreTimedFromTheirStart) {
    Script hangs;
    hangs.neverAnswers = true;
    adsim::AdNetwork::Script(kVideoId, hangs);
    Script quick;
    quick.loadDelay = 1.0f;
    adsim::AdNetwork::Script(kInsertId, quick);
    Run(1.5f); // the scene has been up a while before the services are ready
    StartGame();
    ASSERT_GT(Now(), 1.5f);
    ASSERT_TRUE(RunUntil([] { return adsim::AdNetwork::loadCount(kVideoId) == 1; }, 5));

    ASSERT_TRUE(RunUntil([] { return !Sent("ad_loaded").empty(); }, 5));
    const AnalyticsEvent first = Sent("ad_loaded").front();
    EXPECT_EQ(Text(Param(first, "unit")), "admob_insert_1");
    EXPECT_NEAR(Number(Param(first, "load_sec")), 1.0, 0.15) << "a one-second load";

    // The hung video load: the scene's next load waits for it until the time-out, then the
    // waterfall goes on to the next unit, which loads.
    adsim::AdNetwork::Script(kVideoId, Script{});
    const float started = Now();
    Run(55);
    ADTrader::inst().Load(AdSceneName::SCN_VIDEO_MONEY_BOX);
    Run(2);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kVideoId), 1) << "still within the time-out";
    RunTo(started + 61.f);
    ADTrader::inst().Load(AdSceneName::SCN_VIDEO_MONEY_BOX);
    EXPECT_EQ(adsim::AdNetwork::loadCount(kVideoId), 2);
    EXPECT_TRUE(RunUntil([] { return ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_MONEY_BOX); }, 3));
}

// A revenue threshold registered through the facade before the ad analytics start fires its
// Facebook event once: at the report that crosses it or lands exactly on it.
struct ThresholdCase {
    const char* name;
    std::int64_t micros; // paid per video
    int firesAt;         // the video whose report reaches 0.5
};

class RevenueThreshold : public AdAnalyticsRoad, public ::testing::WithParamInterface<ThresholdCase> {
protected:
    void TearDown() override {
        FacebookService::ResetForTests();
        AdAnalyticsRoad::TearDown();
    }
    static int Fired() {
        int n = 0;
        for (const auto& e : FacebookService::appEvents()) n += e.name == "fb_ltv_half";
        return n;
    }
};

TEST_P(RevenueThreshold, FiresOnceWhenTheLifetimeRevenueReachesIt) {
    const ThresholdCase& c = GetParam();
    FacebookService::SetDeferredAppLink("hatchapp://promo"); // a Facebook user: app events go out
    ThirdSDK::inst().AddAdPaidSentEventParam(0.5f, 0, "ltv_half");
    adsim::AdNetwork::Script(kVideoId, Paying(c.micros));
    StartGame();
    for (int video = 1; video <= 3; ++video) {
        WatchVideo();
        EXPECT_EQ(Fired(), video < c.firesAt ? 0 : 1) << "after video " << video;
    }
    const double total = 3.0 * static_cast<double>(c.micros) / 1e6;
    EXPECT_NEAR(ThirdSDK::inst().GetTotalAccumulatePaid(), total, 1e-9);
    Restart();
    EXPECT_NEAR(ThirdSDK::inst().GetTotalAccumulatePaid(), total, total * 1e-6) << "kept as a single";
}

INSTANTIATE_TEST_SUITE_P(Reports, RevenueThreshold,
                         ::testing::Values(ThresholdCase{"crossing", 300000, 2}, ThresholdCase{"landingOnIt", 250000, 2},
                                           ThresholdCase{"fromTheFirstReport", 600000, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ad events and ad revenue reaching the analytics back end, and the revenue totals kept across a
// restart of the game.
#include "AdRoadKit.h"

#include "services/InternalPrefsDef.h"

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

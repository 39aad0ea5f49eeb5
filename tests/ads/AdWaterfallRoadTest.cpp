// The waterfall through the AdMob adapter and the network stand-in: a unit without fill hands the
// load to the next one; when all fail the scene has nothing and tries again after the cool-down.
#include "AdRoadKit.h"

#include "ads/core/ADGroup.h"
#include "ads/core/AdReqCenter.h"

using namespace adroad;
using Script = adsim::UnitScript;

namespace {

const char* kCfg = R"({"units":[
    {"code":"w1","unit":"net-w1","platform":"admob","format":"interstitial","weight":20,"reqcd":30},
    {"code":"w2","unit":"net-w2","platform":"admob","format":"interstitial","weight":10,"reqcd":30}],
  "groups":[{"code":"g","cooldown":0,"units":[{"unit":"w1"},{"unit":"w2"}]}],
  "scenes":[{"code":"scn_insert_game_exit","groups":[{"group":"g"}]}]})";

class WaterfallRoad : public AdRoad {
protected:
    // The host part of the ad agent, with a configuration of our own.
    void Deploy() {
        Ad::ADUtil::Init([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); }, nullptr, nullptr);
        ASSERT_TRUE(ADTrader::inst().Deploy(kCfg));
    }
    static bool Loaded() { return ADTrader::inst().IsAvaiable(AdSceneName::SCN_INSERT_GAME_EXIT); }
    static void Load() { ADTrader::inst().Load(AdSceneName::SCN_INSERT_GAME_EXIT); }
    static int Loads(const char* id) { return adsim::AdNetwork::loadCount(id); }
};

Script NoFill() { Script s; s.noFill = true; return s; }
Script Fails() { Script s; s.loadError = "Network error."; return s; }

} // namespace

TEST_F(WaterfallRoad, AFailedFirstUnitHandsTheLoadToTheNext) {
    struct Case { const char* name; Script first; };
    for (const Case& c : {Case{"no fill", NoFill()}, Case{"network error", Fails()}}) {
        SCOPED_TRACE(c.name);
        Ad::ADCenter::ResetForTests();
        Ad::AdReqCenter::inst().ResetForTests();
        adsim::AdNetwork::Script("net-w1", c.first);
        Deploy();
        const int w1 = Loads("net-w1"), w2 = Loads("net-w2");
        Load();
        Run(0.5f);
        EXPECT_EQ(Loads("net-w1"), w1 + 1);
        EXPECT_EQ(Loads("net-w2"), w2) << "one unit at a time";
        Run(2);
        EXPECT_EQ(Loads("net-w2"), w2 + 1) << "the failure walked down the waterfall";
        EXPECT_TRUE(Loaded());
        EXPECT_TRUE(Ad::ADUnitBase::FetchUnit("w2")->isAvaiable());
        EXPECT_TRUE(Ad::ADUnitBase::FetchUnit("w1")->failed());
    }
}

TEST_F(WaterfallRoad, WhenEveryUnitFailsTheSceneTriesAgainAfterTheCoolDown) {
    adsim::AdNetwork::Script("net-w1", NoFill());
    adsim::AdNetwork::Script("net-w2", NoFill());
    Deploy();
    Load();
    const float failedFrom = Now();
    Run(3);
    EXPECT_EQ(Loads("net-w1"), 1);
    EXPECT_EQ(Loads("net-w2"), 1);
    EXPECT_FALSE(Loaded()) << "nothing to show";
    // While both are on their request cool-down a new request asks nothing of the network.
    RunTo(failedFrom + 20.f);
    Load();
    Run(2);
    EXPECT_EQ(Loads("net-w1"), 1);
    EXPECT_EQ(Loads("net-w2"), 1);
    // After it the first unit is asked again, and this time it fills.
    adsim::AdNetwork::Script("net-w1", Script{});
    RunTo(failedFrom + 32.f);
    Load();
    Run(2);
    EXPECT_EQ(Loads("net-w1"), 2);
    EXPECT_TRUE(Loaded());
}

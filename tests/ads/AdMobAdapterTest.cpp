// The AdMob adapter over the network stand-in: what each unit class asks of the network and how
// the network's answers reach the unit, the hub and the availability callback.
#include "AdRoadKit.h"

#include "ads/core/ADGroup.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"

using namespace adroad;
using Script = adsim::UnitScript;

namespace {

// The banner and the interstitial both have a semicolon in their unit string, so the tests can
// tell the unit that splits it (net-b1, net-b2) from the one that keeps net-i;x whole. Only sv
// sets ignorePurchase, which makes it the one scene still served after ClearForNoAds.
const char* kCfg = R"({"units":[
    {"code":"b","unit":"net-b1;net-b2","platform":"admob","format":"banner","weight":1},
    {"code":"i","unit":"net-i;x","platform":"admob","format":"interstitial","weight":1},
    {"code":"v","unit":"net-v","platform":"admob","format":"reward.video","weight":1}],
  "groups":[{"code":"gb","units":[{"unit":"b"}]},{"code":"gi","units":[{"unit":"i"}]},
            {"code":"gv","units":[{"unit":"v"}]}],
  "scenes":[{"code":"sb","groups":[{"group":"gb"}]},{"code":"si","groups":[{"group":"gi"}]},
            {"code":"sv","groups":[{"group":"gv"}],"ignorePurchase":1}]})";

// Deploys kCfg itself and does not call StartGame, so the tests do their own loading and showing
// through ADTrader.
class AdMobAdapter : public AdRoad {
protected:
    void SetUp() override {
        AdRoad::SetUp();
        // Work handed over here waits in CodePipeline until Frame drains it, after that frame's
        // engine step.
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        // The listeners are in place before Init and Deploy, so an event raised by either is
        // counted.
        ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_ADMOB_AD_SHOW,
                                     ThirdEventListener([this](const std::any& p) { shows.push_back(std::any_cast<int>(p)); }));
        ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_AD_INIT_COMPLETE,
                                     ThirdEventListener([this](const std::any&) { ++ready; }));
        Ad::ADUtil::Init([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); }, nullptr, nullptr);
        Ad::ADUtil::calleeVideoStateChange = [this](bool a) { availability.push_back(a); };
        ASSERT_TRUE(ADTrader::inst().Deploy(kCfg));
    }
    // The code must be one that kCfg deploys, because the fetched pointer is dereferenced at once.
    static Ad::ADUnitBase& U(const char* code) { return *Ad::ADUnitBase::FetchUnit(code); }

    // The number each show event carries, in the order received: 1 for the interstitial, 2 for the
    // rewarded ad.
    std::vector<int> shows;
    // Every value the availability callback passes, repeats included, so {true, false, false}
    // means three calls. In the tests that read it, only the rewarded unit adds entries.
    std::vector<bool> availability;
    int ready = 0;
};

} // namespace

TEST_F(AdMobAdapter, StartsTheNetworkOnceWithTheTestDevicesAndEventsOnTheMainThread) {
    Run(1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Ad::VuvAdBroker::hasInitialize);
    EXPECT_FALSE(Ad::VuvAdBroker::FixedTestDevices().empty()) << "a build for testing names its test devices";
    std::vector<std::string> expected{Ad::VuvAdBroker::DEV_TEST_DEVICE};
    for (const auto& id : Ad::VuvAdBroker::FixedTestDevices()) expected.push_back(id);
    // Compared as vectors, so the order counts too: DEV_TEST_DEVICE first, then the fixed ones.
    EXPECT_EQ(adsim::AdNetwork::testDeviceIds(), expected);
    for (const auto& id : expected) EXPECT_EQ(id.size(), 32u);

    // Answers from the network's own thread wait for the main thread's tick.
    adsim::AdNetwork::Script("net-v", [] { Script s; s.delivery = Script::Delivery::NetworkThread; return s; }());
    ADTrader::inst().Load("sv");
    // Once the network's thread has finished, a unit that is still loading shows that the answer
    // is being held for the main thread, not that it is merely late.
    adsim::AdNetwork::WaitIdle();
    EXPECT_TRUE(U("v").isLoading());
    Frame();
    EXPECT_TRUE(U("v").isAvaiable());
}

TEST_F(AdMobAdapter, EachFormatAsksTheNetworkForItsIdAndReportsItsShow) {
    for (const char* scene : {"sb", "si", "sv"}) ADTrader::inst().Load(scene);
    Run(1.5f);
    EXPECT_EQ(adsim::AdNetwork::loadCount("net-b1"), 1) << "a banner takes the first of its ids";
    EXPECT_EQ(adsim::AdNetwork::loadCount("net-b2"), 0);
    EXPECT_EQ(adsim::AdNetwork::loadCount("net-i;x"), 1) << "a full-screen unit takes its whole id";
    EXPECT_EQ(U("b").state(), Ad::AD_UNIT_STATE::IMPRESSION) << "a banner counts as shown when its ad arrives";
    EXPECT_EQ(availability, std::vector<bool>{true});

    int closes = 0;
    ASSERT_TRUE(ADTrader::inst().Show("si", std::function<void()>([&] { ++closes; })));
    ASSERT_TRUE(ADTrader::inst().Show("sv", std::function<void(bool)>([&](bool) { ++closes; })));
    Run(5);
    EXPECT_EQ(shows, (std::vector<int>{1, 2})) << "interstitial, then rewarded; banners raise none";
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(availability, (std::vector<bool>{true, false, false})) << "the show, then the close";
}

TEST_F(AdMobAdapter, ALoadFailureOrARefusedShowReportsTheUnitFailed) {
    adsim::AdNetwork::Script("net-v", [] { Script s; s.noFill = true; return s; }());
    // The ad arrives and then goes stale within Run(3), so the show below meets an expired ad.
    adsim::AdNetwork::Script("net-i;x", [] { Script s; s.expiresAfter = 0.5f; return s; }());
    ADTrader::inst().Load("sv");
    ADTrader::inst().Load("si");
    Run(3);
    EXPECT_TRUE(U("v").failed());
    EXPECT_EQ(U("v").devLastError, "No fill.");
    EXPECT_EQ(availability, std::vector<bool>{false});
    // The unit goes on reporting its ad after the expiry, which comes to light only when the show
    // is tried.
    ASSERT_TRUE(U("i").isAvaiable());
    bool closed = false;
    // Show returns true even for the refused ad. The error is on the unit at once, and the close
    // callback is expected by the end of the next frame.
    ASSERT_TRUE(ADTrader::inst().Show("si", std::function<void()>([&] { closed = true; })));
    EXPECT_EQ(U("i").devLastError, "check show error");
    Frame();
    EXPECT_TRUE(closed) << "the caller hears of the refused show";
    EXPECT_TRUE(shows.empty());
}

// The switch on the facade: only scenes marked to be served under it load and show.
TEST_F(AdMobAdapter, TheAdsDisabledSwitchHoldsBackAllButExemptScenes) {
    for (const char* scene : {"sb", "si", "sv"}) ADTrader::inst().Load(scene);
    Run(1.5f);
    auto& banner = dynamic_cast<Ad::VuvBannerView&>(U("b"));
    ASSERT_NE(banner.view(), nullptr);
    // Takes effect inside the call: the view is gone and the unit is CLOSED with no frame run in
    // between.
    Ad::ADUtil::ClearForNoAds();
    EXPECT_EQ(banner.view(), nullptr);
    EXPECT_EQ(banner.state(), Ad::AD_UNIT_STATE::CLOSED);
    struct Case { const char* scene; bool served; };
    for (const Case& c : {Case{"si", false}, Case{"sb", false}, Case{"sv", true}}) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(ADTrader::inst().IsAvaiable(c.scene, true), c.served);
        bool called = false;
        EXPECT_EQ(ADTrader::inst().Show(c.scene, std::function<void()>([&] { called = true; })), c.served);
        // The scenes that are not served get the same five seconds, so a callback that came late
        // would be caught.
        Run(5);
        EXPECT_EQ(called, c.served);
    }
    // Tries both ways to a banner, showing and loading. The count stays at 1, the load made before
    // the switch went on.
    ADTrader::inst().ShowBanner("sb");
    ADTrader::inst().Load("sb");
    Run(2);
    EXPECT_EQ(adsim::AdNetwork::loadCount("net-b1"), 1) << "no banner loads under the switch";
}

/*
 * Checks the scripted ad network on its own, with no ad layer above it. A script is stored under a
 * unit id before the load that reads it, and the answer then comes as Engine::Step moves the
 * clock, or from PumpMainThread when the network's own thread made it. Full-screen loads put their
 * answer into a LoadResult through Into, and the show callbacks are hooked onto the returned ad
 * before Show. The network and the engine are shared by the whole process, so the fixture resets
 * both before and after each test.
 */
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using namespace adsim;

namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        AdNetwork::ResetForTests();
    }
    void TearDown() override {
        AdNetwork::ResetForTests();
        Engine::Reset();
    }
    static void Run(float seconds, float dt = 0.1f) {
        // Run(1.1f) makes 11 steps of 0.1 s. The small slack keeps a sum that rounds to just under
        // the target from adding a twelfth.
        for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::Step(dt);
    }
};

// The answered flag tells a load that is still silent from one that came back, since ad and error
// are both empty until then.
struct LoadResult {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    bool answered = false;
};

// The callback keeps a reference to r, so r must stay alive for as long as the engine may still
// deliver the answer.
FullScreenAd::LoadCallback Into(LoadResult& r) {
    return [&r](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
        r.ad = std::move(ad);
        r.error = std::move(e);
        r.answered = true;
    };
}

} // namespace

TEST_F(AdNetworkTest, LoadAnswersFollowTheScriptOnTheEngineClock) {
    struct Case { const char* name; UnitScript script; bool answered; bool filled; std::string error; };
    UnitScript noFill; noFill.noFill = true;
    UnitScript error; error.loadError = "Network error.";
    UnitScript hangs; hangs.neverAnswers = true;
    UnitScript slow; slow.loadDelay = 5.f;
    // The slow case stays last: its answer is still pending when its LoadResult goes out of scope,
    // and no engine step follows it.
    const Case cases[] = {
        {"default", UnitScript{}, true, true, ""},
        {"no fill", noFill, true, false, "No fill."},
        {"error", error, true, false, "Network error."},
        {"never", hangs, false, false, ""},
        {"slow", slow, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdNetwork::Script(c.name, c.script);
        LoadResult r;
        FullScreenAd::LoadInterstitial(c.name, Into(r));
        EXPECT_FALSE(r.answered); // never inside the call
        Run(1.5f);
        EXPECT_EQ(r.answered, c.answered);
        EXPECT_EQ(r.ad != nullptr, c.filled);
        EXPECT_EQ(r.error ? r.error->message : "", c.error);
    }
}

TEST_F(AdNetworkTest, RewardedShowsCloseAndRewardInTheScriptedOrder) {
    struct Case { const char* name; UnitScript::Reward reward; bool failMid; std::vector<std::string> order; };
    // The failing case is scripted with a reward before the close, yet it expects neither: a show
    // that breaks off ends in "failed" alone, after the payment.
    const Case cases[] = {
        {"before", UnitScript::Reward::BeforeClose, false, {"paid", "reward", "closed"}},
        {"after", UnitScript::Reward::AfterClose, false, {"paid", "closed", "reward"}},
        {"never", UnitScript::Reward::Never, false, {"paid", "closed"}},
        {"mid-show failure", UnitScript::Reward::BeforeClose, true, {"paid", "failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitScript s;
        s.reward = c.reward;
        s.failMidShow = c.failMid;
        AdNetwork::Script(c.name, s);
        LoadResult r;
        FullScreenAd::LoadRewarded(c.name, Into(r));
        Run(1.1f);
        ASSERT_TRUE(r.ad);
        std::vector<std::string> order;
        r.ad->onClosed = [&] { order.push_back("closed"); };
        r.ad->onFailedToShow = [&](const AdError&) { order.push_back("failed"); };
        r.ad->onPaid = [&](const AdValue& v) {
            // Micros are millionths of a currency unit, so 1500 is 0.0015.
            EXPECT_EQ(v.micros, 1500);
            order.push_back("paid");
        };
        ASSERT_TRUE(r.ad->CanShow());
        r.ad->Show([&] { order.push_back("reward"); });
        // An ad is good for one show, and it is used up as soon as Show is called.
        EXPECT_FALSE(r.ad->CanShow());
        // Long enough for the default three seconds of play and for a reward that follows the
        // close.
        Run(4.f);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(AdNetworkTest, ExpiredAdCanNotBeShownAndSaysSo) {
    UnitScript s;
    s.expiresAfter = 10.f;
    AdNetwork::Script("exp", s);
    LoadResult r;
    FullScreenAd::LoadInterstitial("exp", Into(r));
    Run(1.1f);
    ASSERT_TRUE(r.ad);
    // This is about 10.1 s after the request but less than 10 s after the ad arrived, so the age
    // must count from the arrival. The next 1.5 s take it past the limit.
    Run(9.f);
    EXPECT_TRUE(r.ad->CanShow());
    Run(1.5f);
    EXPECT_FALSE(r.ad->CanShow());
    int failed = 0;
    r.ad->onFailedToShow = [&](const AdError&) { ++failed; };
    // Showing an expired ad is allowed; the refusal comes back through onFailedToShow.
    r.ad->Show();
    Run(0.2f);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdNetworkTest, BannerLoadsPaysAndStopsAfterDestroy) {
    BannerView view("banner");
    int loaded = 0, paid = 0;
    view.onAdLoaded = [&] { ++loaded; };
    view.onPaid = [&](const AdValue&) { ++paid; };
    view.Load();
    Run(1.1f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 1);
    view.Hide();
    EXPECT_FALSE(view.visible());
    // The request is counted at once, which makes loadCount 2, but Destroy comes before the
    // answer, so loaded stays at 1.
    view.Load();
    view.Destroy();
    Run(1.1f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(AdNetwork::loadCount("banner"), 2);
}

TEST_F(AdNetworkTest, NetworkThreadAnswersWaitForTheMainThreadPump) {
    UnitScript s;
    s.delivery = UnitScript::Delivery::NetworkThread;
    AdNetwork::Script("thr", s);
    AdNetwork::SetRaiseAdEventsOnMainThread(true);
    LoadResult r;
    FullScreenAd::LoadInterstitial("thr", Into(r));
    // No engine step runs in this test, so the answer can come only from the network's thread, and
    // it stays queued until the pump.
    AdNetwork::WaitIdle();
    EXPECT_FALSE(r.answered);
    AdNetwork::PumpMainThread();
    EXPECT_TRUE(r.answered);
    EXPECT_TRUE(r.ad);
}

TEST_F(AdNetworkTest, InitializeCompletesOnceOnTheEngineClock) {
    int done = 0;
    AdNetwork::Initialize([&] { ++done; });
    EXPECT_FALSE(AdNetwork::initialized());
    Run(1.f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AdNetwork::initialized());
}

// What a screen shows of the network: the seconds left of the full-screen ad that plays, and
// whether a loaded banner is up.
TEST_F(AdNetworkTest, TheScreenKnowsThePlayingAdsSecondsAndAShownBanner) {
    // A negative value means that no full-screen ad is playing, which keeps it apart from an ad
    // with zero seconds left.
    EXPECT_LT(FullScreenAd::PlayingSecondsLeft(), 0.f);
    LoadResult r;
    FullScreenAd::LoadInterstitial("inter", Into(r));
    Run(1.1f);
    ASSERT_NE(r.ad, nullptr);
    EXPECT_LT(FullScreenAd::PlayingSecondsLeft(), 0.f) << "loaded is not playing";
    r.ad->Show();
    EXPECT_NEAR(FullScreenAd::PlayingSecondsLeft(), 3.f, 1e-4f);
    Run(1.f);
    EXPECT_NEAR(FullScreenAd::PlayingSecondsLeft(), 2.f, 1e-3f);
    // Two seconds were left, so 2.1 s carry the ad just past its end.
    Run(2.1f);
    EXPECT_LT(FullScreenAd::PlayingSecondsLeft(), 0.f) << "closed";

    EXPECT_FALSE(BannerView::AnyOnScreen());
    {
        // The inner scope ends while the banner is loaded and visible, so the last check rests on
        // the view's destruction and not on Hide.
        BannerView view("banner");
        view.Load();
        EXPECT_FALSE(BannerView::AnyOnScreen()) << "not before it loads";
        Run(1.1f);
        EXPECT_TRUE(BannerView::AnyOnScreen());
        view.Hide();
        EXPECT_FALSE(BannerView::AnyOnScreen());
        view.Show();
        EXPECT_TRUE(BannerView::AnyOnScreen());
    }
    EXPECT_FALSE(BannerView::AnyOnScreen()) << "a banner that is gone shows nothing";
}

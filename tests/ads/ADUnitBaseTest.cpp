/*
 * Drives a single rewarded unit through requests, loads, shows, failures and closes, and checks
 * its state, its cool-down and the analytics events it raises. State changes and events take
 * effect during the call itself. Feedback to the request queue, the group and the scene is put on
 * a runner and arrives only with Pump(), so several tests look at the same value before and after
 * it.
 */
#include "AdTestKit.h"

using namespace Ad;
using adtest::AdCoreTest;
using adtest::FakeUnit;

namespace {
// One unit, one group and one scene, so whatever reaches the scene comes from v. The reqcd of 30
// is the wait in seconds after a failure.
const char* kOneRewarded = R"({"units":[{"code":"v","unit":"id-v","format":"reward.video","reqcd":30}],
    "groups":[{"code":"g","units":[{"unit":"v"}]}],"scenes":[{"code":"s","groups":[{"group":"g"}]}]})";
}

TEST_F(AdCoreTest, UnitEventsCarryTheirRowsParameters) {
    ASSERT_TRUE(Deploy(kOneRewarded));
    auto& v = U("v");
    At(5);
    v.Request(false, 3);
    ASSERT_EQ(v.loads, 1);
    At(8);
    v.OnLoaded();
    At(20);
    v.GroupShow("g", "s");
    At(21);
    v.OnPaid(2, 1500);
    v.OnClose(true);

    struct Row { const char* evt; double loadSec; std::int64_t game; const char* scene; const char* group; int adType; int paidType; double paid; };
    // The clock gives the times: requested at 5 and loaded at 8 makes 3, shown at 20 makes 12
    // since the load. The paid amount comes in millionths, so 1500 becomes 0.0015. A -1 or an
    // empty text marks a parameter the event does not carry.
    const Row rows[] = {
        {"ad_request", -1, 3, "", "", -1, 0, 0},
        {"ad_loaded", 3, -1, "", "", -1, 0, 0},
        {"ad_showed", 12, 7, "s", "g", int(AD_TYPE::VIDEO), 0, 0},
        {"ad_paid", -1, 3, "s", "g", int(AD_TYPE::VIDEO), 2, 0.0015},
        {"ad_close", -1, 3, "", "", -1, 0, 0},
    };
    // No Pump() has run, so the events are raised directly. The count is asserted because the loop
    // indexes events by row.
    ASSERT_EQ(events.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& e = events[i];
        const Row& r = rows[i];
        SCOPED_TRACE(r.evt);
        EXPECT_EQ(e.strEvent, r.evt);
        EXPECT_EQ(e.source, "admob");
        EXPECT_EQ(e.unit, "v");
        EXPECT_DOUBLE_EQ(e.loadSec, r.loadSec);
        EXPECT_EQ(e.game, r.game);
        EXPECT_EQ(e.scene, r.scene);
        EXPECT_EQ(e.group, r.group);
        EXPECT_EQ(e.adType, r.adType);
        EXPECT_EQ(e.paidType, r.paidType);
        EXPECT_DOUBLE_EQ(e.paidValue, r.paid);
        EXPECT_EQ(e.fcnt, 0);
        EXPECT_EQ(e.ftotal, 0);
    }
}

TEST_F(AdCoreTest, ErrorsSetCoolDownAndAnEmptyMessageRaisesNoEvent) {
    ASSERT_TRUE(Deploy(kOneRewarded));
    auto& v = U("v");
    v.Request(false, -1);
    At(100);
    // An empty message still counts as a failure and starts the cool-down; it only leaves out the
    // ad_error event.
    v.OnError("");
    EXPECT_TRUE(v.failed());
    EXPECT_EQ(Count("ad_error"), 0);
    // Feedback to the queue and the group's failure still go out through the runner.
    EXPECT_EQ(AdReqCenter::inst().curLoadingCnt(), 1);
    EXPECT_FALSE(runner.empty());
    // The queue counts the load as running until the runner delivers the failure, so its place is
    // freed here and not in OnError.
    Pump();
    EXPECT_EQ(AdReqCenter::inst().curLoadingCnt(), 0);

    // The failure at 100 plus 30 seconds ends at 130, and that moment itself is already free.
    for (float t : {100.f, 129.9f}) {
        At(t);
        EXPECT_TRUE(v.onReqCD()) << t;
    }
    At(130);
    EXPECT_FALSE(v.onReqCD());

    v.OnError("No fill.");
    ASSERT_NE(Last("ad_error"), nullptr);
    EXPECT_EQ(Last("ad_error")->reason, "No fill.");
}

TEST_F(AdCoreTest, NotificationsWaitForTheRunner) {
    ASSERT_TRUE(Deploy(kOneRewarded));
    auto& v = U("v");
    bool closed = false;
    bool rewarded = false;
    S("s").calleeClose = [&] { closed = true; };
    S("s").calleeVideoClose = [&](bool r) { rewarded = r; };
    S("s").Load();
    Pump();
    v.OnLoaded();
    Pump();
    S("s").Show();
    // Closing only queues the news, so the scene has not been told yet.
    v.OnClose(true);
    EXPECT_FALSE(closed);
    // The reward reported after the close but before the runner still counts for the scene,
    // while the close counters took the flag at the close.
    v.OnVideoReward();
    EXPECT_EQ(AdMonitor::VideoRwdCnt, 0);
    Pump();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(rewarded);
    // Delivering the close also uses up the reward flag and clears the group last shown, so
    // neither carries over into the next show.
    EXPECT_FALSE(v.canVideoReward());
    EXPECT_EQ(v._lastGroupShown, "");
}

TEST_F(AdCoreTest, StateTransitions) {
    ASSERT_TRUE(Deploy(kOneRewarded));
    struct Step { const char* what; std::function<void(FakeUnit&)> act; AD_UNIT_STATE to; };
    // The steps run in order on one unit, each starting from the state the one before left.
    // Calling Show with the ADUnitBase:: prefix bypasses any override in FakeUnit, so the base
    // class's own transition is tested. "request again" succeeds without the clock being moved
    // after the failure: this call does not enforce the cool-down, which is checked in the group's
    // walk.
    const Step steps[] = {
        {"request", [](FakeUnit& u) { u.Request(false, -1); }, AD_UNIT_STATE::LOADING},
        {"loaded", [](FakeUnit& u) { u.OnLoaded(); }, AD_UNIT_STATE::LOADED},
        {"show", [](FakeUnit& u) { u.ADUnitBase::Show(); }, AD_UNIT_STATE::SHOWUP},
        {"impression", [](FakeUnit& u) { u.OnImpression(); }, AD_UNIT_STATE::IMPRESSION},
        {"fails while showing", [](FakeUnit& u) { u.OnError("x"); }, AD_UNIT_STATE::ERROR},
        {"request again", [](FakeUnit& u) { u.Request(false, -1); }, AD_UNIT_STATE::LOADING},
        {"rebuild", [](FakeUnit& u) { u.RebuildRawUnit(); }, AD_UNIT_STATE::INIT},
        {"dispose raw", [](FakeUnit& u) { u.DisposeRawUnit(); }, AD_UNIT_STATE::CLOSED},
    };
    for (const Step& s : steps) {
        s.act(U("v"));
        EXPECT_EQ(U("v").state(), s.to) << s.what;
        Pump();
    }
    // The broken-off show gave its showing count back.
    EXPECT_EQ(AdMonitor::VideoShowingCnt, 0);
}

/*
 * Checks how a group walks its list of units: which unit a load requests, when a failure moves it
 * on, and whom a close or a broken show calls back. The tests deploy a small JSON configuration,
 * find groups, scenes and fake units by code, and play the ad network by calling the units' On...
 * methods. Those calls only queue the news for the groups, so a Pump() must follow before the
 * waterfall moves. At() sets the clock that cool-downs and load time-outs are measured against.
 */
#include "AdTestKit.h"

using namespace Ad;
using adtest::AdCoreTest;
using adtest::FakeUnit;
using adtest::Units;

namespace {
// Group A lists u1, u2 and u3 in waterfall order, and B shares u3 with it. Scene s plays through
// A, scene t through B.
std::string Waterfall() {
    return R"({"units":[)" + Units({{"u1", 1}, {"u2", 1}, {"u3", 1}}) + R"(],
        "groups":[{"code":"A","units":[{"unit":"u1"},{"unit":"u2"},{"unit":"u3"}]},
                  {"code":"B","units":[{"unit":"u3"}]}],
        "scenes":[{"code":"s","groups":[{"group":"A"}]},{"code":"t","groups":[{"group":"B"}]}]})";
}
} // namespace

TEST_F(AdCoreTest, WaterfallStepsAfterAFailure) {
    struct Case {
        const char* name;
        std::function<void(AdCoreTest&)> prepareU2;
        int u2Loads, u3Loads;
    };
    // Only a free u2 is requested. On cool-down it is passed over and u3 is requested; loading or
    // loaded it ends the walk, so neither count rises.
    const Case cases[] = {
        {"next free", [](AdCoreTest&) {}, 1, 0},
        {"next on cool-down", [](AdCoreTest&) { U("u2").OnError("x"); }, 0, 1},
        {"next loading", [](AdCoreTest&) { U("u2").Request(false, -1); }, 0, 0},
        {"next loaded", [](AdCoreTest&) { U("u2").OnLoaded(); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        SetUp();
        ASSERT_TRUE(Deploy(Waterfall()));
        At(10);
        std::string r;
        G("A").Load(r);
        ASSERT_EQ(U("u1").loads, 1);
        c.prepareU2(*this);
        Pump();
        // Counted after the preparation, because the "next loading" row requests u2 itself: its
        // count goes from 1 to 1, a difference of 0.
        const int u2Before = U("u2").loads;
        U("u1").OnError("No fill.");
        Pump();
        EXPECT_EQ(U("u2").loads - u2Before, c.u2Loads);
        EXPECT_EQ(U("u3").loads, c.u3Loads);
    }
}

TEST_F(AdCoreTest, LastUnitFailingEndsTheWaterfallAndTheNextLoadAfterCoolDownTriesAgain) {
    ASSERT_TRUE(Deploy(Waterfall()));
    std::vector<std::string> failedGroups;
    G("A").calleeFailed = [&](const std::string& g) { failedGroups.push_back(g); };
    At(10);
    S("s").Load();
    for (const char* u : {"u1", "u2", "u3"}) {
        // The Pump() after a failure is what makes A request the next unit, so u2 and u3 are
        // already loading when their own turn to fail comes.
        U(u).OnError("No fill.");
        Pump();
    }
    // Three units failed but the group reports once, when no unit is left to try.
    EXPECT_EQ(failedGroups, std::vector<std::string>{"A"});
    EXPECT_FALSE(S("s").isAvaiable());
    // Every unit on cool-down: nothing is requested.
    S("s").Load();
    EXPECT_EQ(U("u1").loads, 1);
    At(40);
    S("s").Load();
    // The failures came at 10, so at 40 their 30 seconds are over and the walk starts again from
    // u1.
    EXPECT_EQ(U("u1").loads, 2);
}

TEST_F(AdCoreTest, OnlySubscribedGroupsMoveAndTheShowingGroupCallsBack) {
    ASSERT_TRUE(Deploy(R"({"units":[)" + Units({{"x", 1}, {"y", 1}}) + R"(],
        "groups":[{"code":"A","cooldown":0,"units":[{"unit":"x"}]},{"code":"B","units":[{"unit":"x"},{"unit":"y"}]}]})"));
    std::string r;
    G("A").Load(r);
    EXPECT_EQ(r, "add");
    U("x").OnError("boom");
    Pump();
    // B never asked for x, so it does not move on to y.
    EXPECT_EQ(U("y").loads, 0);

    // Moves past the cool-down left by x's failure, so that A's next load requests x a second
    // time.
    At(100);
    G("A").Load(r);
    U("x").OnLoaded();
    Pump();
    G("B").Load(r); // finds x loaded and waits on it
    EXPECT_EQ(r, "exist");
    std::optional<bool> closedWith;
    G("A").calleeClose = [&](bool rw) { closedWith = rw; };
    G("A").Show("s");
    U("x").OnClose(true);
    Pump();
    // The callback does not get OnClose's argument: no OnVideoReward was reported, so the group
    // hears false.
    EXPECT_EQ(closedWith, false);
    // B had no other ready unit and loads again, starting from its first requestable unit.
    EXPECT_EQ(U("x").loads, 3);
}

TEST_F(AdCoreTest, BannerGroupsRebuildOnlyWithMoreThanOneUnit) {
    ASSERT_TRUE(Deploy(R"({"units":[)" + Units({{"b1", 1}, {"b2", 1}, {"b3", 1}}, "banner") + R"(],
        "groups":[{"code":"one","units":[{"unit":"b1"}]},{"code":"two","units":[{"unit":"b2"},{"unit":"b3"}]}]})"));
    std::string r;
    G("one").Load(r);
    U("b1").OnError("x");
    Pump();
    // With no second unit to turn to, the failed banner stays in ERROR. In group two the failed b2
    // goes back to INIT while b3 is requested.
    EXPECT_EQ(U("b1").state(), AD_UNIT_STATE::ERROR);

    G("two").Load(r);
    U("b2").OnError("x");
    Pump();
    EXPECT_EQ(U("b2").state(), AD_UNIT_STATE::INIT);
    EXPECT_EQ(U("b3").loads, 1);
}

TEST_F(AdCoreTest, LoadingFirstUnitStopsTheLoadButSubscribes) {
    ASSERT_TRUE(Deploy(Waterfall()));
    At(10);
    // Requested directly and not through A, so the subscription checked below can only come from
    // A's own load.
    U("u1").Request(false, -1);
    std::string r;
    G("A").Load(r);
    EXPECT_EQ(r, "exist");
    EXPECT_TRUE(ADCenter::HasSubscribe("A", "u1"));
    EXPECT_EQ(U("u2").loads, 0);
    // An overtime load no longer holds the walk.
    At(71);
    // The request was made at 10, so by 71 it has run 61 seconds, past the default limit of 60.
    G("A").Load(r);
    EXPECT_EQ(r, "add");
    EXPECT_EQ(U("u2").loads, 1);
}

TEST_F(AdCoreTest, ARefusedOrBrokenShowCallsTheSceneBackWithoutReward) {
    ASSERT_TRUE(Deploy(R"({"units":[)" + Units({{"v1", 1}, {"v2", 1}}, "reward.video") + R"(],
        "groups":[{"code":"A","units":[{"unit":"v1"},{"unit":"v2"}]}],
        "scenes":[{"code":"s","groups":[{"group":"A"}]}]})"));
    struct Case { const char* name; bool refuse; float at; };
    for (const Case& c : {Case{"refused", true, 100}, Case{"broke off", false, 200}}) {
        SCOPED_TRACE(c.name);
        // Both rows use the same deployment, so the second starts at 200, when the failures of the
        // first are off cool-down.
        At(c.at);
        S("s").Load();
        U("v1").OnLoaded();
        Pump();
        U("v1").refuseShow = c.refuse;
        std::vector<bool> answers;
        S("s").calleeVideoClose = [&](bool r) { answers.push_back(r); };
        S("s").Show();
        if (!c.refuse) U("v1").OnError("The ad failed while showing.");
        Pump();
        // Comparing the whole vector also proves that the scene is called back exactly once.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(AdMonitor::VideoShowingCnt, 0);
        // The waterfall went on to the next unit.
        EXPECT_TRUE(U("v2").isLoading());
        // Ends v2's load, which would otherwise still be under way when the next row begins.
        U("v2").OnError("x");
        Pump();
    }
}

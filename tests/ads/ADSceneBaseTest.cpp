/*
 * Checks how a scene chooses the group it shows through: the first in its list that has a ready
 * unit and is out of cool-down. Units are made ready with OnLoaded(), the clock is moved with
 * At(), and a show ends with OnClose() followed by Pump(), which delivers the close to the scene.
 * Cool-downs are kept by their length in seconds, so groups with the same value hold each other
 * back. The last test covers a group with a daily count kept by the host.
 */
#include "AdTestKit.h"

using namespace Ad;
using adtest::AdCoreTest;
using adtest::Units;

namespace {
// Scene s1 names a group that does not exist, which the choice must step over. A and C share the
// cool-down 30 though they serve different scenes; B has none.
std::string TwoScenes() {
    return R"({"units":[)" + Units({{"a", 1}, {"b", 1}, {"c", 1}}, "interstitial", 0) + R"(],
        "groups":[{"code":"A","cooldown":30,"units":[{"unit":"a"}]},
                  {"code":"B","cooldown":0,"units":[{"unit":"b"}]},
                  {"code":"C","cooldown":30,"units":[{"unit":"c"}]}],
        "scenes":[{"code":"s1","groups":[{"group":"missing"},{"group":"A"},{"group":"B"}]},
                  {"code":"s2","groups":[{"group":"C"}]}]})";
}
} // namespace

TEST_F(AdCoreTest, GroupCoolDownTimeline) {
    ASSERT_TRUE(Deploy(TwoScenes()));
    U("a").OnLoaded();
    U("c").OnLoaded();
    struct Probe { float t; bool s1ThroughA; bool s2; };
    // The first record of a cool-down of 30 is 30 itself: first chosen at 60.
    for (const Probe& p : {Probe{0, false, false}, Probe{59.9f, false, false}, Probe{60, true, true}}) {
        At(p.t);
        auto* g = S("s1").FetchSuitGroup();
        // B has no cool-down, but its unit b is never loaded here, so s1 may have no group at all
        // and g can be null.
        EXPECT_EQ(g && g->info().code == "A", p.s1ThroughA) << p.t;
        EXPECT_EQ(S("s2").isAvaiable(), p.s2) << p.t;
    }
    At(90);
    S("s1").Show();
    // The cool-down counts from the close and not from the show: 100 + 30 gives 130, where the
    // show at 90 would have given 120.
    At(100);
    U("a").OnClose(true);
    Pump();
    U("a").OnLoaded();
    // C shares the value 30, so the close through A holds both back until 130.
    for (float t : {100.f, 129.9f}) {
        At(t);
        EXPECT_FALSE(S("s2").isAvaiable()) << t;
        EXPECT_EQ(S("s1").FetchSuitGroup(), nullptr) << t;
    }
    At(130);
    EXPECT_TRUE(S("s2").isAvaiable());
    EXPECT_EQ(&G("A"), S("s1").FetchSuitGroup());
}

TEST_F(AdCoreTest, SceneShowsThroughTheFirstGroupOutOfCoolDown) {
    ASSERT_TRUE(Deploy(TwoScenes()));
    At(10); // A is in its first cool-down
    // Unit a is ready too, so only A's cool-down can send the show to B.
    U("a").OnLoaded();
    U("b").OnLoaded();
    int plain = 0;
    S("s1").calleeClose = [&] { ++plain; };
    S("s1").Show();
    EXPECT_EQ(U("b").shows, 1);
    EXPECT_EQ(U("a").shows, 0);
    EXPECT_EQ(U("b")._lastGroupShown, "B");
    EXPECT_EQ(U("b")._lastSceneShown, "s1");
    EXPECT_EQ(AdMonitor::InterstitialShowingCnt, 1);
    U("b").OnClose(true);
    Pump();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(AdMonitor::InterstitialShowingCnt, 0);
    EXPECT_EQ(AdMonitor::InterstitialShowedCnt(), 1);
}

// A caller waiting on a show that cannot happen would wait for ever: it is called back at once.
TEST_F(AdCoreTest, ShowWithoutASuitableGroupCallsBackAtOnce) {
    ASSERT_TRUE(Deploy(TwoScenes()));
    int plain = 0;
    std::vector<bool> rewarded;
    S("s2").calleeClose = [&] { ++plain; };
    // Unit c was never loaded, so C, the only group of s2, cannot serve.
    S("s2").Show();
    EXPECT_EQ(plain, 1);
    // A close callback is good for one show: it is cleared once called and must be set again
    // before the next Show().
    EXPECT_FALSE(S("s2").calleeClose);
    S("s2").calleeVideoClose = [&](bool r) { rewarded.push_back(r); };
    S("s2").Show();
    EXPECT_EQ(rewarded, std::vector<bool>{false});
}

TEST_F(AdCoreTest, DailyLimitedGroupLoadsAloneBelowItsCount) {
    const std::string cfg = R"({"units":[)" + Units({{"d", 1}, {"n", 1}}) + R"(],
        "groups":[{"code":"D","units":[{"unit":"d"}]},{"code":"N","units":[{"unit":"n"}]}],
        "scenes":[{"code":"s","groups":[{"group":"D","policy":2,"weight":3},{"group":"N"}]}]})";
    struct Case { int count; int nLoads; const char* result; };
    // Counts 0 and 2 are below the weight of 3, so the load stops after D and answers "no_group"
    // although d was requested. At 3 it goes on to N, whose "add" becomes the answer.
    for (const Case& c : {Case{0, 0, "no_group"}, Case{2, 0, "no_group"}, Case{3, 1, "add"}}) {
        SCOPED_TRACE(c.count);
        ResetAll();
        SetUp();
        ASSERT_TRUE(Deploy(cfg));
        // The host's key is the scene code and the group code joined by an underscore.
        dailyCounts["s_D"] = c.count;
        std::string result;
        S("s").LoadGroup(result);
        EXPECT_EQ(U("d").loads, 1);
        EXPECT_EQ(U("n").loads, c.nLoads);
        EXPECT_EQ(result, c.result);
    }
    // A show through the limited group is recorded with the host.
    U("d").OnLoaded();
    // Runs on the last row's deployment, where n was requested but never loaded, so the show can
    // only go through D.
    S("s").Show();
    EXPECT_EQ(dailySaves, std::vector<std::string>{"s_D"});
}

/*
 * Checks how AdReqCenter limits loads that run at once and orders the codes that wait. Requests go
 * in through the units, At sets the clock, and the results are read from curLoadingCnt, maxCnt,
 * pending and each unit's load count. Room for a waiting code comes from feedback on a running
 * load, or from the limit growing after a time-out.
 */
#include "AdTestKit.h"

using namespace Ad;
using adtest::AdCoreTest;
using adtest::Units;

class AdQueueTest : public AdCoreTest {
protected:
    AdReqCenter& q = AdReqCenter::inst();
    void SetUp() override {
        AdCoreTest::SetUp();
        ASSERT_TRUE(Deploy(R"({"units":[)" +
                           Units({{"u1", 1}, {"u2", 1}, {"u3", 1}, {"u4", 1}, {"u5", 1}, {"w10", 10}, {"w30", 30},
                                  {"w20", 20}, {"w20b", 20}}) +
                           "]}"));
    }
    // Takes all five starting slots. These loads stay open until a test ends one with OnError, so
    // whatever is requested next has to wait.
    void Fill(float at) {
        At(at);
        for (const char* c : {"u1", "u2", "u3", "u4", "u5"}) U(c).Request(false, -1);
    }
    // Lists the started codes in the order they were passed in, not the order in which they
    // started.
    std::vector<std::string> Started(std::initializer_list<const char*> codes) {
        std::vector<std::string> out;
        for (const char* c : codes)
            if (U(c).loads > 0) out.push_back(c);
        return out;
    }
};

TEST_F(AdQueueTest, AtMostFiveLoadsRunAndTheLastRequestWaits) {
    Fill(10);
    U("w10").Request(false, -1);
    EXPECT_EQ(q.curLoadingCnt(), 5);
    EXPECT_EQ(q.pending(), std::vector<std::string>{"w10"});
    // Asking again while it waits does not queue it twice.
    U("w10").Request(false, -1);
    EXPECT_EQ(q.pending().size(), 1u);
}

TEST_F(AdQueueTest, WaitingCodesStartHighestWeightFirstStably) {
    Fill(10);
    for (const char* c : {"w10", "w20", "w30", "w20b"}) U(c).Request(false, -1);
    // w20 and w20b weigh the same, so they keep the order in which they asked.
    EXPECT_EQ(q.pending(), (std::vector<std::string>{"w30", "w20", "w20b", "w10"}));
    U("u1").OnError("x");
    Pump();
    EXPECT_EQ(Started({"w10", "w20", "w30", "w20b"}), std::vector<std::string>{"w30"});
}

TEST_F(AdQueueTest, LimitGrowsOnlyPastTheTimeOutAndShrinksOnFeedback) {
    Fill(10);
    At(40);
    U("w10").Request(false, -1);
    EXPECT_EQ(q.maxCnt(), 5);
    EXPECT_EQ(U("w10").loads, 0);
    // 61 s after the slots filled, the limit grows by one, and the heavier w20 takes the new slot
    // ahead of w10, which asked first.
    At(71);
    U("w20").Request(false, -1);
    EXPECT_EQ(q.maxCnt(), 6);
    EXPECT_EQ(Started({"w10", "w20"}), std::vector<std::string>{"w20"});
    At(132);
    U("w30").Request(false, -1);
    EXPECT_EQ(q.maxCnt(), 7);
    EXPECT_EQ(q.curLoadingCnt(), 7);
    // A feedback takes one expansion back and one load; the count (6) is not below the limit (6).
    U("u1").OnError("x");
    Pump();
    EXPECT_EQ(q.maxCnt(), 6);
    EXPECT_EQ(q.curLoadingCnt(), 6);
    EXPECT_EQ(U("w10").loads, 0);
}

TEST_F(AdQueueTest, TimedCheckStartsOneWaitingCodeEachTimeOut) {
    Fill(1);
    for (const char* c : {"w10", "w20", "w30"}) U(c).Request(false, -1);
    struct Tick { float t; int max; };
    // The slots fill at 1 s. At 60 s only 59 have passed, so nothing grows; 61.5 is 60.5 s on and
    // gives 6. The wait then starts again, so 100 is too early and 122 gives 7.
    for (const Tick& k : {Tick{30, 5}, Tick{60, 5}, Tick{61.5f, 6}, Tick{100, 6}, Tick{122, 7}}) {
        At(k.t);
        q.OnTicker();
        EXPECT_EQ(q.maxCnt(), k.max) << k.t;
    }
    EXPECT_EQ(Started({"w10", "w20", "w30"}), (std::vector<std::string>{"w20", "w30"}));
}

TEST_F(AdQueueTest, NoAdsAndBannerRemovalsDropOnlyTheirCodes) {
    // The fixture's own units share one format, so this test starts over with a banner, a rewarded
    // and a default unit behind the five fillers.
    ResetAll();
    AdCoreTest::SetUp();
    ASSERT_TRUE(Deploy(R"({"units":[)" + Units({{"u1", 1}, {"u2", 1}, {"u3", 1}, {"u4", 1}, {"u5", 1}}) + "," +
                       Units({{"b", 1}}, "banner") + "," + Units({{"v", 1}}, "reward.video") + "," +
                       Units({{"i", 1}}) + "]}"));
    Fill(1);
    for (const char* c : {"b", "v", "i"}) U(c).Request(false, -1);
    q.RemovePendingBanner();
    EXPECT_EQ(q.pending(), (std::vector<std::string>{"v", "i"}));
    q.RemovePendingForNoAds();
    EXPECT_EQ(q.pending(), std::vector<std::string>{"v"});
}

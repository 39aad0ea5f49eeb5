// The game's analytics vocabulary: event shapes, the cache that holds events until the service
// layer is ready, and the sender table.
#include "ads/game/AnalysticsUtil.h"
#include "core/runtime/CodePipeline.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/FirebaseService.h"
#include "services/FirebaseSDK.h"
#include "services/ThirdThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sets up an empty data folder and the main-thread queue, but leaves Firebase and the game's
// analytics off. Each test switches on what it needs, because the state in which an event is
// raised decides whether it is sent or cached.
class GameAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hatch_ga_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        logId = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        FirebaseService::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // Runs one second of frames to bring Firebase up. The check inside is fatal only for this
    // helper: on failure it returns here and the calling test carries on.
    void FirebaseReady() {
        FirebaseSDK::inst().Init();
        for (int i = 0; i < 10; ++i) {
            Engine::Step(0.1f);
            CodePipeline::OnMainThreadUpdate();
        }
        ASSERT_TRUE(FirebaseSDK::inst().IsFirebaseAvailable());
        // Events recorded while Firebase came up are dropped, so a test can count its own events
        // from zero.
        AnalyticsSink::Clear();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : AnalyticsSink::Events()) names.push_back(e.name);
        return names;
    }
    std::filesystem::path dir;
    int logId = -1;
    std::vector<std::string> errors;
};

// name and type of each parameter, in order
using Shape = std::vector<std::pair<std::string, std::string>>;

// One call into the vocabulary with the event name and parameter shape it must produce. The call
// is stored as a function so that it runs inside the test, after the services are up.
struct EventCase {
    const char* name;
    std::function<void()> raise;
    std::string event;
    Shape shape;
};

class EventShapeTest : public GameAnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

// Only keys, types and order are compared, not values. A renamed key, a swapped pair or a changed
// argument type fails here, and such a change would alter the recorded data without any compile
// error.
TEST_P(EventShapeTest, ParametersArriveInOrderWithTheirTypes) {
    FirebaseReady();
    // Has to come before the event is raised; without it the event would stay in the cacher and
    // the sink would be empty, as the test with seven events shows.
    AnalysticsUtil::Init();
    GetParam().raise();
    const auto events = AnalyticsSink::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, GetParam().event);
    Shape shape;
    // The type is read from what the sink received, after conversion. The guide case, for example,
    // passes true but expects int64: a raw bool would have been replaced by an error marker.
    for (const auto& [key, value] : events[0].params) shape.emplace_back(key, AnalyticsSink::TypeName(value));
    EXPECT_EQ(shape, GetParam().shape);
}

// Firebase logs 32-bit values as 64-bit integers and floats as doubles.
INSTANTIATE_TEST_SUITE_P(
    Events, EventShapeTest,
    ::testing::Values(
        EventCase{"taskEnd", [] { AnalysticsUtil::TaskEnd(4, 0); }, "game_end",
                  {{"game_name", "int64"}, {"game_stage", "int64"}, {"game_time", "int64"}, {"heart_time", "int64"}, {"fail", "int64"}}},
        EventCase{"levelEnd", [] { AnalysticsUtil::CollectMixGameEnd(3, 12.5f, false); }, "game_end",
                  {{"game_stage", "int64"}, {"game_time", "double"}, {"fail", "int64"}, {"net_state", "int64"}}},
        EventCase{"guide", [] { AnalysticsUtil::GuideEvent(true, "guide_3"); }, "guide_event",
                  {{"guide_state", "int64"}, {"guide_id", "string"}, {"heart_time", "int64"}}},
        EventCase{"moneyBox", [] { AnalysticsUtil::PickMoneyBox(3, "1500"); }, "pick_money_box",
                  {{"money_multiplier", "int64"}, {"money_count", "string"}, {"heart_time", "int64"}}},
        EventCase{"farmer", [] { AnalysticsUtil::FarmerLevelUp(2, 5); }, "ranch_level_up",
                  {{"ranch_id", "int64"}, {"ranch_level", "int64"}, {"heart_time", "int64"}}},
        EventCase{"diamonds", [] { AnalysticsUtil::HomelandPickDiamond(200); }, "homeland_pick_diamond",
                  {{"diamond_count", "int64"}, {"heart_time", "int64"}}},
        EventCase{"sell", [] { AnalysticsUtil::SkrondleSell(1, "Wimblewomp", 1, 4, 17, "900"); }, "skrondle_sell",
                  {{"sell_type", "int64"}, {"trait_type", "int64"}, {"skrondle_type", "string"}, {"skrondle_level", "int64"},
                   {"skrondle_uid", "int64"}, {"money_count", "string"}, {"heart_time", "int64"}}},
        EventCase{"tenjin", [] { AnalysticsUtil::CollectTenjinDeepLink("net", "camp", 2); }, "from_tenjin",
                  {{"ad_network", "string"}, {"campaign_name", "string"}, {"cnt_tjdl", "int64"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Firebase is ready, but the game's analytics are not started, so all seven events go to the
// cacher. Once validated, it sends at most six per tick: 7 leaves 1 after the first tick and 0
// after the second.
TEST_F(GameAnalyticsTest, SevenCachedEventsGoOutSixThenOneInTheirOrder) {
    FirebaseReady();
    for (int i = 0; i < 7; ++i) AnalysticsUtil::WorkbenchUnlock(i);
    EXPECT_TRUE(AnalyticsSink::Events().empty());
    AnalysticsUtil::Init();
    AnalysticsCacher& cacher = AnalysticsCacher::inst();
    // Opens the cache for sending but sends nothing by itself; the events leave in the ticks that
    // follow.
    cacher.ValidateCache();
    cacher.OnProcessTicker();
    ASSERT_EQ(AnalyticsSink::Events().size(), 6u);
    EXPECT_EQ(cacher.cacheSize(), 1u);
    cacher.OnProcessTicker();
    const auto events = AnalyticsSink::Events();
    ASSERT_EQ(events.size(), 7u);
    // The index passed to WorkbenchUnlock is the first parameter, so reading 0 to 6 in sequence
    // proves that the order held across the two batches. std::get would throw if the value had not
    // become a 64-bit integer.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(std::get<std::int64_t>(events[i].params[0].second), i);
}

// Validation ends caching for good: both kinds of call leave the cache empty, even though neither
// Firebase nor the game's analytics were started here.
TEST_F(GameAnalyticsTest, NothingIsCachedOnceTheCacheIsValidated) {
    AnalysticsCacher::inst().ValidateCache();
    AnalysticsUtil::LuckLevelUp(3);
    AnalysticsUtil::CollectEvent("plain", AnalysticsUtil::SDK_FIREBASE);
    EXPECT_EQ(AnalysticsCacher::inst().cacheSize(), 0u);
}

// A cached event is turned into text and back, and the text has to remember each value's type.
// Comparing the variants checks the type as well as the number, so an int32 -3 that came back as
// int64 -3 would fail.
TEST_F(GameAnalyticsTest, CachedEventsKeepTheirSenderAndValueTypes) {
    // One value for each supported kind. 5,000,000,000 needs more than 32 bits, and 1.5 and 2.25
    // are exact in binary, so rounding cannot blur the comparison.
    const AnalyticsParams params{{"a", std::int32_t{-3}}, {"b", std::int64_t{5'000'000'000}}, {"c", 1.5f}, {"d", 2.25},
                                 {"e", std::string("x")}, {"f", true},                       {"g", std::monostate{}}};
    const AnalysticsEvtPair pair =
        AnalysticsEvtPair::GenEvtPairObj(AnalysticsEvtPair::GenEvtPairString("evt", params, AnalysticsUtil::SDK_SINGULAR));
    EXPECT_EQ(pair.nameEvt, "evt");
    EXPECT_EQ(pair.typeSdk, AnalysticsUtil::SDK_SINGULAR);
    EXPECT_EQ(pair.dictParams, params);
    // Text that cannot be parsed yields a pair with an empty name and a logged error instead of an
    // exception, so callers can recognise it by the name.
    EXPECT_TRUE(AnalysticsEvtPair::GenEvtPairObj("{broken").nameEvt.empty());
    EXPECT_FALSE(errors.empty());
}

// Senders 3 and -1 each log one error and send nothing, while the valid sender gets through. One
// event and two errors also show that a refused call does not disturb the next one.
TEST_F(GameAnalyticsTest, AnUnknownSenderIsRefusedWithAnError) {
    FirebaseReady();
    AnalysticsUtil::Init();
    AnalysticsUtil::CollectEventNoCache("evt", {}, 3);
    AnalysticsUtil::CollectEventNoCache("evt", {}, -1);
    AnalysticsUtil::CollectEventNoCache("evt", {}, AnalysticsUtil::SDK_FIREBASE);
    EXPECT_EQ(Names(), std::vector<std::string>{"evt"});
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace

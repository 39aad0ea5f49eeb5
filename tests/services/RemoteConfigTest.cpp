// Remote configuration over its stand-in: values a person writes into the data folder are fetched
// with the 15-minute cache and activated; throttling, failures and late answers keep what was active.
#include "ads/core/RmtCfg.h"
#include "ads/core/RmtCfgDef.h"
#include "core/runtime/CodePipeline.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"
#include "platform/services/FirebaseService.h"
#include "platform/services/RemoteConfigService.h"
#include "services/FirebaseRemoteConfigWrapper.h"
#include "services/FirebaseSDK.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Service = RemoteConfigService;

// Reads the service's active value from inside the handler, which is the only moment that shows
// whether activation came before the success event.
struct Heard {
    std::vector<std::string> atSuccess; // the active value when the success event arrived
    void Success(const std::any&) { atSuccess.push_back(Service::GetValue("Ad_Cfg_V1").StringValue()); }
};

// Two clocks are at work: frames let answers arrive, while the age of the cache and the throttling
// follow the variable now, which only the tests move. A test can therefore jump sixteen minutes
// without running a single frame.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hatch_rc_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        Service::SetClock([this] { return now; });
        // The search is case-sensitive, hence the two spellings. The level name is put in front so
        // that a test can tell "warning:" lines from "error:" lines with a plain text search.
        logId = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (line.find("remote") != std::string::npos || line.find("Remote") != std::string::npos)
                lines.push_back(std::string(LogLevelName(level)) + ":" + line);
        });
        // Registered before Firebase starts, because the first fetch comes with that start and its
        // success event would otherwise be missed.
        ThirdEvent::inst().AddListener(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS, ThirdEventListener::Bind(&heard, &Heard::Success));
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        Service::ResetForTests();
        FirebaseService::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before any fetch can read it. Opening it truncates, so the new text replaces all
    // earlier keys.
    void WriteRemote(const std::string& text) { std::ofstream(dir / Service::FileName) << text; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(0.1f);
            CodePipeline::OnMainThreadUpdate();
        }
    }
    // Firebase comes up, and with it the first fetch.
    void StartFirebase() {
        FirebaseSDK::inst().Init();
        Frames(20);
        // On failure this returns from the helper only, and the test goes on to its own checks.
        ASSERT_TRUE(FirebaseSDK::inst().firebaseInitComplete());
    }
    void Refetch() {
        // Calling Init again is what asks for another fetch; whether the file is actually read
        // then depends on the age of the cache.
        FirebaseRemoteConfigWrapper::inst().Init();
        Frames(20);
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Goes through the game's lookup with its fallbacks, not straight to the service, so it shows
    // what the game would see.
    std::string Active() { return RmtCfg::inst().FetchRmtValue<std::string>("Ad_Cfg_V1"); }

    std::filesystem::path dir;
    double now = 1000.0;
    int logId = -1;
    std::vector<std::string> lines;
    Heard heard;
};

TEST_F(RemoteConfigTest, FetchedValuesAreActiveBeforeTheSuccessEventAndTheCacheHoldsFifteenMinutes) {
    WriteRemote(R"({"Ad_Cfg_V1": "first"})");
    StartFirebase();
    EXPECT_EQ(Active(), "first");
    EXPECT_EQ(heard.atSuccess, std::vector<std::string>{"first"});
    EXPECT_TRUE(Logged("firebase remoteconfig Remote data loaded and ready"));
    EXPECT_EQ(Service::fileReadCount(), 1);

    WriteRemote(R"({"Ad_Cfg_V1": "second"})");
    // 15 * 60 - 1 is 899 seconds after the first fetch, one second inside the limit. The 2 seconds
    // added later make it 901, just past it, and the file is read again.
    now += 15 * 60 - 1;
    Refetch();
    EXPECT_EQ(Service::fileReadCount(), 1) << "within 15 minutes the cache answers";
    EXPECT_EQ(Active(), "first");

    now += 2;
    Refetch();
    EXPECT_EQ(Service::fileReadCount(), 2);
    EXPECT_EQ(Active(), "second");
    // The middle entry comes from the refetch answered by the cache: it counts as a success and
    // raises the event too, with the value unchanged.
    EXPECT_EQ(heard.atSuccess, (std::vector<std::string>{"first", "first", "second"}));
}

// Throttling begins with a refused fetch and then holds by itself. The new text is in the file all
// along, so each check shows whether that file was allowed to reach the game.
TEST_F(RemoteConfigTest, AThrottledFetchKeepsTheCachedValuesUntilTheThrottlingEnds) {
    WriteRemote(R"({"Ad_Cfg_V1": "first"})");
    StartFirebase();
    WriteRemote(R"({"Ad_Cfg_V1": "second"})");
    // Sixteen minutes put the cached values past their limit; otherwise the cache would answer and
    // the throttling would not be reached.
    now += 16 * 60;
    Service::SetThrottleSeconds(120);
    Service::SetAnswer(Service::Answer::Throttled);
    Refetch();
    EXPECT_EQ(Active(), "first");
    EXPECT_TRUE(Logged("firebase remoteconfig Fetch throttled until "));
    const Service::Info info = Service::info();
    EXPECT_EQ(info.lastFetchStatus, Service::LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, Service::FetchFailureReason::Throttled);
    EXPECT_DOUBLE_EQ(info.throttledEndTime, now + 120);

    // The service stays throttled until its end time, whatever the network would say.
    Service::SetAnswer(Service::Answer::Fetch);
    // 60 of the 120 seconds have passed, so the fetch is still refused. The next step of 61 brings
    // it to 121 and the fetch goes through.
    now += 60;
    Refetch();
    EXPECT_EQ(Active(), "first");
    now += 61;
    Refetch();
    EXPECT_EQ(Active(), "second");
    // Only two successes for four fetches: the two refused ones raise no success event.
    EXPECT_EQ(heard.atSuccess, (std::vector<std::string>{"first", "second"}));
}

struct OutcomeCase {
    const char* name;
    Service::Answer answer;
    const char* warning; // empty: no warning
};

class FetchOutcomeTest : public RemoteConfigTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Whatever the way of not succeeding, the active value and the count of success events must stay
// as the start left them. The outcomes differ only in what is logged.
TEST_P(FetchOutcomeTest, AFetchThatDoesNotSucceedOnlyWarnsAndKeepsTheActiveValues) {
    WriteRemote(R"({"Ad_Cfg_V1": "first"})");
    StartFirebase();
    WriteRemote(R"({"Ad_Cfg_V1": "second"})");
    now += 16 * 60;
    // Drops the lines of the successful start, so that the cases expecting silence can require an
    // empty list.
    lines.clear();
    Service::SetAnswer(GetParam().answer);
    Refetch();
    EXPECT_EQ(Active(), "first");
    EXPECT_EQ(heard.atSuccess.size(), 1u);
    const std::string warning = GetParam().warning;
    if (warning.empty()) EXPECT_TRUE(lines.empty()) << lines.front();
    else EXPECT_TRUE(Logged("warning:" + warning)) << (lines.empty() ? "(nothing logged)" : lines.front());
}

// Three outcomes have a warning of their own. The other two must stay silent: one ends in a state
// with no message, and the other does not answer at all during the twenty frames.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    ::testing::Values(OutcomeCase{"error", Service::Answer::Error, "firebase remoteconfig Fetch failed for unknown reason"},
                      OutcomeCase{"other", Service::Answer::Other, ""},
                      OutcomeCase{"pending", Service::Answer::Pending, "firebase remoteconfig Latest Fetch call still pending."},
                      OutcomeCase{"unfinished", Service::Answer::Incomplete, "firebase remoteconfig Retrieval hasn't finished."},
                      OutcomeCase{"never", Service::Answer::Never, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure is reported on two levels, as the service's error about the file and as the
// adapter's warning that the fetch failed. The broken file does not wipe the values already
// active.
TEST_F(RemoteConfigTest, AnUnreadableFileIsLoggedAndFailsTheFetch) {
    WriteRemote(R"({"Ad_Cfg_V1": "first"})");
    StartFirebase();
    WriteRemote("{\"Ad_Cfg_V1\": ");
    now += 16 * 60;
    Refetch();
    EXPECT_EQ(Active(), "first");
    EXPECT_TRUE(Logged("error:RemoteConfigService: unreadable remote values"));
    EXPECT_TRUE(Logged("firebase remoteconfig Fetch failed for unknown reason"));
}

TEST_F(RemoteConfigTest, AContinuationOnAWorkerThreadIsReadOnTheMainThread) {
    WriteRemote(R"({"Ad_Cfg_V1": "first"})");
    StartFirebase();
    WriteRemote(R"({"Ad_Cfg_V1": "second"})");
    now += 16 * 60;
    Service::SetDelivery(Service::Delivery::WorkerThread);
    // Init is called directly instead of through Refetch, because Refetch would run frames and
    // hide the state between the worker's answer and the main thread's reading of it.
    FirebaseRemoteConfigWrapper::inst().Init();
    Service::WaitIdle();
    EXPECT_EQ(heard.atSuccess.size(), 1u) << "nothing reaches the game off the main thread";
    EXPECT_EQ(Service::GetValue("Ad_Cfg_V1").StringValue(), "first") << "fetched, not yet activated";
    CodePipeline::OnMainThreadUpdate(); // the status is read and activation asked for
    // Activation also answers on the worker, so a second wait is needed before the frames that
    // deliver the success event.
    Service::WaitIdle();
    Frames(2);
    EXPECT_EQ(heard.atSuccess, (std::vector<std::string>{"first", "second"}));
}

// Walks down the three sources by taking the better one away each time: first the key with the
// and_ prefix, then the plain key, and last the text shipped with the game.
TEST_F(RemoteConfigTest, LookupsTryThePlatformKeyThenTheKeyThenTheBuiltInConfiguration) {
    Resources::SetRoot(HATCH_ASSETS_DIR);
    // Loads the built-in configuration from the assets, so it needs the resource root set above
    // it.
    RmtCfgDef::InitDefault();
    const std::string builtIn = RmtCfgDef::defaults().at("Ad_Cfg_V1");
    ASSERT_FALSE(builtIn.empty());

    // Before Firebase is ready nothing is contained, so the built-in text answers.
    WriteRemote(R"({"and_Ad_Cfg_V1": "platform", "Ad_Cfg_V1": "plain"})");
    EXPECT_FALSE(ThirdSDK::inst().HasRemoteConfig("Ad_Cfg_V1"));
    EXPECT_EQ(Active(), builtIn);

    StartFirebase();
    EXPECT_EQ(Active(), "platform");
    // The prefixed key is gone from the new file. Seeing "plain" means the fetched values replace
    // the active set as a whole; had they been merged, the old prefixed value would still win.
    WriteRemote(R"({"Ad_Cfg_V1": "plain"})");
    now += 16 * 60;
    Refetch();
    EXPECT_EQ(Active(), "plain");
    WriteRemote(R"({})");
    now += 16 * 60;
    Refetch();
    EXPECT_EQ(Active(), builtIn);
    // A key found in none of the sources gives the zero value of the requested type.
    EXPECT_EQ(RmtCfg::inst().FetchRmtValue<std::int64_t>("missing"), 0);
}

// One raw JSON value with the answer expected from each typed read. Where a read is refused the
// expected answer is the type's default, so failures is needed to tell a refused 0 from a real
// one.
struct ValueCase {
    const char* name;
    const char* json;
    std::string text;
    std::int64_t wide;
    std::int32_t narrow;
    double real;
    bool flag;
    int failures; // reads that are refused (logged, default answered)
};

class TypedValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TypedValueTest, EachKindIsReadOrRefusedWithTheDefault) {
    const ValueCase& c = GetParam();
    // The value is pasted in unchanged, so the quotes in the table row decide whether the file
    // holds a number or a string.
    WriteRemote(std::string(R"({"k": )") + c.json + "}");
    StartFirebase();
    lines.clear();
    IVorFirebaseRemoteConfig& rc = ThirdSDK::inst().GetRemoteConfigInterface();
    ASSERT_TRUE(rc.Contains("k"));
    EXPECT_EQ(rc.GetValue<std::string>("k"), c.text);
    EXPECT_EQ(rc.GetValue<std::int64_t>("k"), c.wide);
    EXPECT_EQ(rc.GetValue<std::int32_t>("k"), c.narrow);
    EXPECT_DOUBLE_EQ(rc.GetValue<double>("k"), c.real);
    EXPECT_EQ(rc.GetValue<bool>("k"), c.flag);
    // Bytes are the characters of the text form, so even a JSON number comes back as its digits.
    EXPECT_EQ(rc.GetValue<IVorFirebaseRemoteConfig::Bytes>("k"), IVorFirebaseRemoteConfig::Bytes(c.text.begin(), c.text.end()));
    // This read is not among the counted failures: the row "one" reads a float as well and still
    // expects 0.
    EXPECT_EQ(rc.GetValue<float>("k"), 0.f) << "a kind the service does not have answers its default";
    int failures = 0;
    for (const auto& l : lines)
        if (l.find("firebase remote config Getvalue failed: ") != std::string::npos) ++failures;
    EXPECT_EQ(failures, c.failures);
}

// Numbers written as strings are read like numbers, and of these texts only "1" and "true" are
// read as a bool. For 2.5 both integer reads and the bool are refused, which gives 3. For
// 5000000000 the 32-bit read is refused, not cut down, and with the bool that gives 2. The word
// fails as int64, int32, double and bool, which gives 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedValueTest,
    ::testing::Values(ValueCase{"integer", "7", "7", 7, 7, 7.0, false, 1},
                      ValueCase{"one", "1", "1", 1, 1, 1.0, true, 0},
                      ValueCase{"numberText", "\"-42\"", "-42", -42, -42, -42.0, false, 1},
                      ValueCase{"real", "2.5", "2.5", 0, 0, 2.5, false, 3},
                      ValueCase{"trueText", "\"true\"", "true", 0, 0, 0.0, true, 3},
                      ValueCase{"wideInteger", "5000000000", "5000000000", 5000000000LL, 0, 5e9, false, 2},
                      ValueCase{"word", "\"hello\"", "hello", 0, 0, 0.0, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

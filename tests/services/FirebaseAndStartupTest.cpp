// The Firebase adapter over its stand-in, the install referrer, and the start-up with the
// services answering late, failing or never.
#include "ads/game/AdAgent.h"
#include "ads/game/AnalysticsUtil.h"
#include "core/runtime/CodePipeline.h"
#include "library/MsgType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/ConsentService.h"
#include "platform/services/FacebookService.h"
#include "platform/services/FirebaseService.h"
#include "platform/services/InstallReferrer.h"
#include "services/CommonManager.h"
#include "services/FacebookSDK.h"
#include "services/FirebaseSDK.h"
#include "services/InternalPrefsDef.h"
#include "services/InternalSdkManager.h"
#include "services/ThirdInit.h"
#include "services/ThirdSDK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Type = THIRD_EVENT_TYPE;
using Fields = std::map<std::string, std::string>;

// Records the hub's events as short strings in arrival order, so a test can compare the whole
// sequence with one vector and catch missing, repeated or reordered events alike.
struct Heard {
    std::vector<std::string> calls;
    // The suffix is taken while the event is being delivered. "complete+ready" therefore proves
    // that the adapter was already available when its listeners ran, which a check made after the
    // frames could not show.
    void Complete(const std::any&) {
        calls.push_back(std::string("complete") + (FirebaseSDK::inst().IsFirebaseAvailable() ? "+ready" : ""));
    }
    void Failure(const std::any&) { calls.push_back("failure"); }
    void LoginUpdate(const std::any&) { calls.push_back("login_update"); }
    // The payload must hold exactly a std::string. An event sent with a bare string literal would
    // carry a const char*, and the cast would throw std::bad_any_cast.
    void Text(const std::any& v) { calls.push_back(std::any_cast<std::string>(v)); }
    void Mark(const std::any& v) { calls.push_back("fb4a:" + std::any_cast<std::string>(v)); }
    void Cross(const std::any& v) { calls.push_back("cross:" + std::any_cast<std::string>(v)); }
};

// Gives each test an empty data folder, cleared preferences and a hub already wired to the
// recorder. Nothing is started here: the test first picks how the services answer and then calls
// the start-up itself.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run in parallel out of each other's folders,
        // and the removal below clears what an earlier process with the same id may have left.
        dir = std::filesystem::temp_directory_path() / ("hatch_fb_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        // The thread running the test takes the part of the main thread, so queued work runs only
        // when the test itself calls OnMainThreadUpdate.
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        AnalyticsSink::Clear();
        // Keeps error lines of any origin, but debug lines only when they start with the given
        // prefix: rfind with position 0 matches at the start of the line or not at all.
        logId = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Debug && line.rfind("error analytics type:", 0) == 0) debug.push_back(line);
            if (level == LogLevel::Error) errors.push_back(line);
        });
        ThirdEvent& hub = ThirdEvent::inst();
        hub.AddListener(Type::TET_FIREBASE_INIT_COMPLETE, ThirdEventListener::Bind(&heard, &Heard::Complete));
        hub.AddListener(Type::TET_FIREBASE_INIT_FAILURE, ThirdEventListener::Bind(&heard, &Heard::Failure));
        hub.AddListener(Type::TET_FIREBASE_LOGIN_UPDATE, ThirdEventListener::Bind(&heard, &Heard::LoginUpdate));
        hub.AddListener(Type::TET_THIRD_MARK_FB4A_USER, ThirdEventListener::Bind(&heard, &Heard::Mark));
        hub.AddListener(Type::TET_VOR_CROSS_URL, ThirdEventListener::Bind(&heard, &Heard::Cross));
    }
    void TearDown() override {
        // The log listener captures this fixture, so it has to go before the fixture is destroyed;
        // a later log line would otherwise write into dead vectors.
        Log::RemoveListener(logId);
        FirebaseService::ResetForTests();
        ConsentService::ResetForTests();
        InstallReferrer::ResetForTests();
        FacebookService::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // Makes the service layer queue its main-thread work in the pipeline instead of running it at
    // once. Call it before anything that reports back, because the tests on ordering and late
    // answers depend on that delay.
    void UseRunner() {
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
    }
    // One frame moves the engine clock by 0.1 seconds and then runs the pipeline, so Frames(10)
    // covers one second and Frames(60) six. Stepping first lets work queued by a timer be picked
    // up in the same frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(0.1f);
            CodePipeline::OnMainThreadUpdate();
        }
    }
    std::filesystem::path dir;
    int logId = -1;
    Heard heard;
    std::vector<std::string> debug;
    std::vector<std::string> errors;
};

// Six parameters go in and seven entries come out. The bool is replaced by a marker entry naming
// its key, the null gives a text entry plus a marker, and the other four keep their keys.
TEST_F(ServicesFixture, ParametersAreLoggedByTheirTypeAndUnsupportedOnesAreMarked) {
    UseRunner();
    // Init is not called in this test, so collection is switched on by hand; the direct call then
    // reaches the sink without going through the start-up.
    FirebaseService::SetAnalyticsCollectionEnabled(true);
    // The values are picked to expose narrowing: 1 << 40 does not fit in 32 bits, and 2.5f is
    // exact in binary, so it still equals 2.5 after becoming a double.
    FirebaseSDK::inst().SendAnalyticsEventDirect(
        "typed", {{"A", 1}, {"B", true}, {"C", std::monostate{}}, {"D", 2.5f}, {"E", std::int64_t{1} << 40}, {"F", std::string("x")}});
    const auto events = AnalyticsSink::Events();
    ASSERT_EQ(events.size(), 1u);
    // The parameters are an ordered list, not a map, so is_error_type can occur twice and the
    // position of each marker is part of the check.
    const AnalyticsParams expected = {
        {"A", std::int64_t{1}},     {"is_error_type", std::string("B")}, {"C", std::string("is null value")},
        {"is_error_type", std::string("C")}, {"D", 2.5},               {"E", std::int64_t{1} << 40},
        {"F", std::string("x")},
    };
    EXPECT_EQ(events[0].params, expected);
    EXPECT_EQ(debug, (std::vector<std::string>{"error analytics type:typed:B", "error analytics type:typed:C"}));
}

// Three events are sent before Init and have to wait in the adapter's cache. The service then
// answers on its own thread, and only the pipeline updates below may turn that answer into state,
// events and sent analytics.
TEST_F(ServicesFixture, AWorkerThreadCheckSetsUpOnTheMainThreadAndDrainsTheCacheInOrder) {
    UseRunner();
    FirebaseService::SetDelivery(FirebaseService::Delivery::WorkerThread);
    FirebaseSDK& fb = FirebaseSDK::inst();
    fb.SendAnalyticsEvent("first", {{"n", 1}});
    fb.SendAnalyticsEvent("second", {{"n", 2}});
    fb.SendAnalyticsEvent("third", {{"n", 3}});
    fb.Init();
    // Waiting until the worker is done gives the next check its meaning: the answer has already
    // been delivered, yet the adapter stays unavailable because no main-thread update has run.
    FirebaseService::WaitIdle();
    EXPECT_FALSE(fb.IsFirebaseAvailable()) << "the worker thread does not touch the adapter";
    // Only the pipeline runs here, without Engine::Step, so the result cannot depend on engine
    // time passing.
    for (int i = 0; i < 6; ++i) CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"complete+ready", "login_update"}));
    std::vector<std::string> names;
    for (const auto& e : AnalyticsSink::Events()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
    // The crash settings belong to the same main-thread setup, so they are checked after the
    // updates as well.
    EXPECT_TRUE(FirebaseService::crashCollectionEnabled());
    EXPECT_TRUE(FirebaseService::uncaughtExceptionsFatal());
}

// After a failed check the adapter discards what it had cached and refuses to cache more;
// otherwise events would pile up for a service that is not coming. The login update is still
// announced, so listeners waiting for it are not left hanging.
TEST_F(ServicesFixture, AFailedCheckReportsFailureAndStopsCaching) {
    UseRunner();
    FirebaseService::SetAnswer(FirebaseService::Answer::Unavailable);
    FirebaseSDK& fb = FirebaseSDK::inst();
    fb.SendAnalyticsEvent("early", {});
    fb.Init();
    Frames(10);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"failure", "login_update"}));
    EXPECT_FALSE(fb.IsFirebaseAvailable());
    EXPECT_EQ(fb.cachedEventCount(), 0u);
    // These calls come after the failure, so the count must stay at zero instead of growing to
    // five.
    for (int i = 0; i < 5; ++i) fb.SendAnalyticsEvent("late", {});
    EXPECT_EQ(fb.cachedEventCount(), 0u);
    EXPECT_TRUE(AnalyticsSink::Events().empty());
    // User properties are dropped in this state too and do not reach the service.
    fb.SetUserProperty("k", "v");
    EXPECT_TRUE(FirebaseService::userProperties().empty());
}

// Requests made before Firebase is up are dropped, not queued. The early property is missing from
// the final map, and two id requests produce a single answer, the one for the second call.
TEST_F(ServicesFixture, UserPropertiesAndTheInstanceIdWaitForAnalytics) {
    UseRunner();
    FirebaseSDK& fb = FirebaseSDK::inst();
    std::vector<std::string> ids;
    // A separate recorder keeps the instance id apart from the completion and login events that
    // the fixture's recorder collects during the same frames.
    Heard idHeard;
    ThirdEvent::inst().AddListener(Type::TET_FIREBASE_GET_INSTANCE_ID, ThirdEventListener::Bind(&idHeard, &Heard::Text));
    ThirdSDK::inst().GetFirebaseInstanceId();
    ThirdSDK::inst().SetUserProperty("early", "1");
    fb.Init();
    Frames(10);
    ASSERT_TRUE(ThirdSDK::inst().IsFirebaseAvailable());
    ThirdSDK::inst().SetUserProperty("tier", "gold");
    ThirdSDK::inst().GetFirebaseInstanceId();
    // Being empty here shows two things: the request made before Init got no answer during the ten
    // frames, and the new one does not call its listeners from inside the call.
    EXPECT_TRUE(idHeard.calls.empty()) << "answered later, never inside the call";
    Frames(10);
    EXPECT_EQ(FirebaseService::userProperties(), (std::map<std::string, std::string>{{"tier", "gold"}}));
    EXPECT_EQ(idHeard.calls, std::vector<std::string>{"local-instance-0001"});
}

// One install: the fields the platform reports and the marking events expected from them, in
// order. An empty event list means the install must not be marked at all.
struct ReferrerCase {
    const char* name;
    Fields fields;
    std::vector<std::string> events;
};

class ReferrerTest : public ServicesFixture, public ::testing::WithParamInterface<ReferrerCase> {};

// Follows the referrer from the platform through InitThirdSdk to its two results, the event that
// marks the player and the JSON text kept in the preferences for later starts.
TEST_P(ReferrerTest, TheReferrerIsStoredAndMarksTheInstall) {
    const ReferrerCase& c = GetParam();
    InstallReferrer::SetReferrer(c.fields);
    UseRunner();
    InternalSdkManager::inst().InitThirdSdk();
    Frames(10);
    EXPECT_EQ(InstallReferrer::requestCount(), 1);
    // The recorder also hears Firebase's own events during these frames, so only the two referrer
    // kinds are kept, by prefix, before comparing.
    std::vector<std::string> referrerEvents;
    for (const auto& s : heard.calls)
        if (s.rfind("fb4a:", 0) == 0 || s.rfind("cross:", 0) == 0) referrerEvents.push_back(s);
    EXPECT_EQ(referrerEvents, c.events);
    const Json stored = JsonUtil::Parse(PlayerPrefs::GetString(InternalPrefsDef::GOOGLE_INSTALL));
    // Equal sizes together with a match for each field mean the stored object holds exactly the
    // reported fields and nothing extra.
    EXPECT_EQ(stored.size(), c.fields.size());
    for (const auto& [k, v] : c.fields) EXPECT_EQ(stored.at(k), v);
}

// The campaign is looked at before the source. With campaign fb4a or ig4a the event carries
// utm_content, or an empty text when that field is absent, even if the source would qualify as
// cross promotion. With any other campaign the cross-promotion source sends the campaign name,
// which may also be empty. The organic install sends neither event.
INSTANTIATE_TEST_SUITE_P(
    Installs, ReferrerTest,
    ::testing::Values(
        ReferrerCase{"instagram", {{"utm_campaign", "ig4a"}, {"utm_content", "x"}}, {"fb4a:x"}},
        ReferrerCase{"cross", {{"utm_campaign", "spring"}, {"utm_source", "vornath"}}, {"cross:spring"}},
        ReferrerCase{"facebookWins", {{"utm_campaign", "fb4a"}, {"utm_source", "vornath"}}, {"fb4a:"}},
        ReferrerCase{"crossWithoutCampaign", {{"utm_source", "vornath"}}, {"cross:"}},
        ReferrerCase{"other", {{"utm_source", "google-play"}, {"utm_medium", "organic"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a later start the stored text is enough: it produces the same marking event again, and the
// platform is asked zero times.
TEST_F(ServicesFixture, AStoredReferrerIsReplayedWithoutAskingThePlatform) {
    PlayerPrefs::SetString(InternalPrefsDef::GOOGLE_INSTALL, R"({"utm_campaign":"fb4a","utm_content":"c9"})");
    // The platform is given a different campaign on purpose, so a result taken from it instead of
    // from the preferences would show up in the checks below.
    InstallReferrer::SetReferrer(Fields{{"utm_campaign", "other"}});
    UseRunner();
    InternalSdkManager::inst().InitThirdSdk();
    Frames(10);
    EXPECT_EQ(InstallReferrer::requestCount(), 0);
    EXPECT_NE(std::find(heard.calls.begin(), heard.calls.end(), "fb4a:c9"), heard.calls.end());
    EXPECT_EQ(InternalSdkManager::inst().utmContent(), "c9");
    // The Facebook adapter was listening before the replay: this player's app events go out.
    EXPECT_TRUE(FacebookSDK::inst().isFbUser());
    // An app event sent now must get through, which ties the replayed mark to what the Facebook
    // adapter lets out.
    ThirdSDK::inst().SendFacebookAnalyticsEvent("shop_ui", {});
    EXPECT_EQ(FacebookService::appEvents().size(), 1u);
}

class CorruptReferrerTest : public ServicesFixture, public ::testing::WithParamInterface<const char*> {};

// Stored text that cannot be used counts as no stored text: one error is logged, the platform is
// asked as on a first start, and its answer both marks the player and replaces the bad text.
TEST_P(CorruptReferrerTest, IsLoggedAndTheInstallAsksThePlatformAgain) {
    PlayerPrefs::SetString(InternalPrefsDef::GOOGLE_INSTALL, GetParam());
    InstallReferrer::SetReferrer(Fields{{"utm_campaign", "ig4a"}, {"utm_content", "new"}});
    UseRunner();
    InternalSdkManager::inst().InitThirdSdk();
    Frames(10);
    // A fatal check, because the next line reads errors[0]. Exactly one error also means the bad
    // text is not reported again further along the start-up.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("install referrer"), std::string::npos);
    EXPECT_EQ(InstallReferrer::requestCount(), 1);
    EXPECT_NE(std::find(heard.calls.begin(), heard.calls.end(), "fb4a:new"), heard.calls.end());
    // Without this overwrite the next start would fail on the same text again.
    EXPECT_EQ(JsonUtil::Parse(PlayerPrefs::GetString(InternalPrefsDef::GOOGLE_INSTALL)).at("utm_content"), "new");
}

// Valid JSON is not enough to be accepted: an array, a bare null and an object whose campaign is
// the number 4 are refused just like the text that breaks off after the colon.
INSTANTIATE_TEST_SUITE_P(Texts, CorruptReferrerTest,
                         ::testing::Values("{\"utm_campaign\":", "[\"fb4a\"]", "{\"utm_campaign\":4}", "", "null"));

TEST_F(ServicesFixture, ALongUnreadableReferrerIsQuotedShortInTheLog) {
    // The closing quote and brace are left out to make the text unreadable. It is 1017 characters
    // long, 17 before the run of x and then 1000 of them.
    const std::string stored = "{\"utm_campaign\":\"" + std::string(1000, 'x');
    PlayerPrefs::SetString(InternalPrefsDef::GOOGLE_INSTALL, stored);
    UseRunner();
    InternalSdkManager::inst().InitThirdSdk();
    Frames(10);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(stored.substr(0, 200)), std::string::npos) << "the start of the text is quoted";
    EXPECT_NE(errors[0].find("...\""), std::string::npos) << "and cut";
    // The limit leaves room for the message around the 200 quoted characters but not for the whole
    // 1017, so a log line carrying the full text would fail.
    EXPECT_LT(errors[0].size(), 700u);
}

// The whole start-up from the loading screen's call, on the engine's clock.
class StartupTest : public ServicesFixture {
protected:
    // The base part has to run first: it sets the data folder and clears the preferences before
    // the two components are created and can read either.
    void SetUp() override {
        ServicesFixture::SetUp();
        // The first scene's ad agent and service start-up.
        GameObject::Create("AdAgent")->AddComponent<AdAgent>();
        third = GameObject::Create("ThirdInit")->AddComponent<ThirdInit>();
        VorLabs::MsgType::UMP_INIT += Action<>([this] { ++umpSignals; });
        VorLabs::MsgType::LOBBY_THIRD_INIT_COMPLETE += Action<>([this] { ++readySignals; });
    }
    ThirdInit* third = nullptr;
    // Counters rather than flags, so that a signal raised twice is noticed as well as one that
    // never comes.
    int umpSignals = 0;
    int readySignals = 0;
};

// One combination of consent and Firebase behaviour, with the number of readiness signals it must
// lead to, 1 or 0.
struct StartCase {
    const char* name;
    bool consentFails;
    FirebaseService::Answer firebase;
    int ready;
};

class StartupOutcomeTest : public StartupTest, public ::testing::WithParamInterface<StartCase> {};

// Failing services must not hold up the start. A consent update that fails still ends the consent
// step with a single signal, and Firebase only has to answer, not to succeed.
TEST_P(StartupOutcomeTest, ConsentArrivesOnceAndReadinessNeedsBothSteps) {
    const StartCase& c = GetParam();
    ConsentService::SetUpdateFails(c.consentFails);
    FirebaseService::SetAnswer(c.firebase);
    third->Init();
    Frames(60);
    EXPECT_TRUE(third->isUmpInit());
    EXPECT_EQ(umpSignals, 1);
    EXPECT_EQ(readySignals, c.ready);
    // This flag means that Firebase has answered. It is true for Unavailable too, and stays false
    // only when no answer arrives.
    EXPECT_EQ(InternalSdkManager::inst().isFirebaseInit(), c.firebase != FirebaseService::Answer::Never);
    EXPECT_EQ(FirebaseService::checkCount(), 1);
    EXPECT_TRUE(CommonManager::inst().is1stInstall());
}

// Only the last row expects no readiness. The three rows with failures still reach it once,
// because a reported failure completes its step, whereas silence leaves the Firebase step open
// however many frames pass.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StartupOutcomeTest,
    ::testing::Values(StartCase{"allAnswer", false, FirebaseService::Answer::Available, 1},
                      StartCase{"consentFails", true, FirebaseService::Answer::Available, 1},
                      StartCase{"firebaseUnavailable", false, FirebaseService::Answer::Unavailable, 1},
                      StartCase{"bothFail", true, FirebaseService::Answer::Unavailable, 1},
                      StartCase{"firebaseNeverAnswers", false, FirebaseService::Answer::Never, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two events sent on either side of Init take different waiting paths and therefore reach the file
// in the opposite order to the calls.
TEST_F(StartupTest, AnEggBoughtBeforeReadinessLandsInTheFileWithItsTypedParameters) {
    AnalysticsUtil::BuyEgg("Skr_Fire", 2, 17, 1);
    third->Init();
    AnalysticsUtil::EggRefresh("Skr_Ice", 0, 18);
    Frames(60);
    ASSERT_EQ(readySignals, 1);
    // The sink writes one JSON object per line into the data folder, which is why the file is read
    // line by line and each line parsed separately.
    std::ifstream in(dir / AnalyticsSink::FileName);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) {
        // The ad layer, started by readiness, reports its own loads; only the game's events count here.
        Json j = JsonUtil::Parse(line);
        if (j.at("name").get<std::string>().rfind("ad_", 0) != 0) lines.push_back(std::move(j));
    }
    // The refresh, sent once the game's analytics had started, waited in Firebase's own cache and
    // went out when Firebase came up; the purchase waited for the whole layer.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("name"), "egg_refresh");
    EXPECT_EQ(lines[1].at("name"), "buy_egg");
    EXPECT_EQ(lines[1].at("sender"), "firebase");
    EXPECT_TRUE(lines[1].at("time").is_number_integer());
    // The four arguments of BuyEgg appear in call order under their keys, and heart_time is added
    // as a fifth entry. The value is compared as an array, so order and type names count, not just
    // the contents.
    const Json expected = JsonUtil::Parse(R"([
        {"key":"skrondle_type","type":"string","value":"Skr_Fire"},
        {"key":"trait_type","type":"int64","value":2},
        {"key":"skrondle_uid","type":"int64","value":17},
        {"key":"buy_type","type":"int64","value":1},
        {"key":"heart_time","type":"int64","value":0}])");
    EXPECT_EQ(lines[1].at("params"), expected);
}

// The first line of the analytics file with that name; null when there is none.
Json FirstInFile(const std::filesystem::path& file, const std::string& name) {
    // A file that does not exist simply makes the first read fail, so the caller gets null, the
    // same as for an event that was not written.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        Json j = JsonUtil::Parse(line);
        if (j.at("name") == name) return j;
    }
    return Json();
}

// The ad analytics start at their step of the start-up, before the deep-link and referrer steps
// can announce anything, and write what those steps announce.
struct StartEventCase {
    const char* name;
    std::function<void()> before;  // before the start-up
    std::function<void()> after;   // once the layer is ready
    const char* event;
    // JSON text of the complete expected parameter list, so an additional parameter fails the
    // comparison too.
    const char* params;
};

class StartEventTest : public StartupTest, public ::testing::WithParamInterface<StartEventCase> {};

TEST_P(StartEventTest, TheAdAnalyticsHearTheStartUpsAnnouncements) {
    const StartEventCase& c = GetParam();
    // The table passes nullptr for a step it does not need, and calling an empty std::function
    // would throw std::bad_function_call.
    if (c.before) c.before();
    third->Init();
    Frames(60);
    ASSERT_EQ(readySignals, 1);
    if (c.after) {
        c.after();
        // An event raised by the second step is given a few more frames to travel through the
        // queue and into the file before it is read.
        Frames(5);
    }
    const Json line = FirstInFile(dir / AnalyticsSink::FileName, c.event);
    ASSERT_FALSE(line.is_null()) << c.event << " is not in the file";
    EXPECT_EQ(line.at("params"), JsonUtil::Parse(c.params));
    // The streamed text is evaluated only when the check fails, so errors.front() is not called on
    // an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Announcements, StartEventTest,
    ::testing::Values(
        StartEventCase{"storedCrossPromotion",
                       [] {
                           PlayerPrefs::SetString(InternalPrefsDef::GOOGLE_INSTALL,
                                                  R"({"utm_source":"vornath","utm_campaign":"spring"})");
                       },
                       nullptr, "from_vornath", R"([{"key":"source","type":"string","value":"spring"}])"},
        StartEventCase{"facebookBeforeFirebase",
                       [] {
                           FacebookService::SetDeferredAppLink("hatchapp://promo/spring-sale");
                           FacebookService::SetAnswerDelay(0.05f);
                           // Facebook answers within the first 0.1-second frame and Firebase only
                           // after about twenty, so the event has to be held for nearly two
                           // seconds. The sixty frames of the test leave ample time for both.
                           FirebaseService::SetAnswerDelay(2.0f);
                       },
                       nullptr, "from_ad",
                       R"([{"key":"source","type":"string","value":"promo/spring-sale"},
                           {"key":"ad_network","type":"string","value":"fb"}])"},
        StartEventCase{"appSetId", nullptr,
                       [] { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID, std::string("5c1d-set")); },
                       "S_ASCRIBE_INFO", R"([{"key":"app_set_id","type":"string","value":"5c1d-set"}])"}),
    [](const auto& info) { return std::string(info.param.name); });

// The preference is a flag with the value 1, not the id itself. It is absent after a plain
// start-up, stays absent after an empty id, and appears only once an id has gone out.
TEST_F(StartupTest, TheAppSetIdIsMarkedSentOnceItsEventWentOut) {
    third->Init();
    Frames(60);
    EXPECT_FALSE(PlayerPrefs::HasKey(InternalPrefsDef::APP_SET_ID));
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID, std::string(""));
    Frames(2);
    EXPECT_FALSE(PlayerPrefs::HasKey(InternalPrefsDef::APP_SET_ID)) << "an empty id is not sent";
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_GET_APP_SET_ID, std::string("5c1d-set"));
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(InternalPrefsDef::APP_SET_ID, 0), 1);
}

// Going to the background and back: only a resume after the start-up reaches Facebook, which
// activates again without asking for the deferred link.
TEST_F(StartupTest, AResumeReactivatesFacebookOnlyOnceTheLayerHasStarted) {
    int fbInit = 0;
    // Counts the announcements directly, since the fixture's recorder does not listen for this
    // event.
    ThirdEvent::inst().AddListener(Type::TET_FB_INIT_COMPLETE, ThirdEventListener([&](const std::any&) { ++fbInit; }));
    // Frames run in both states, so work triggered by the pause is done before the resume, and
    // work triggered by the resume is done before the caller's checks.
    const auto pauseAndResume = [this] {
        Application::SetPaused(true);
        Frames(3);
        Application::SetPaused(false);
        Frames(5);
    };
    UseRunner();
    pauseAndResume();
    EXPECT_EQ(FacebookService::activateCount(), 0) << "before Init nothing is called";
    EXPECT_EQ(fbInit, 0);

    third->Init();
    Frames(60);
    ASSERT_EQ(readySignals, 1);
    // The start-up makes Facebook calls of its own, so the later checks compare against these
    // counts instead of fixed totals.
    const int activations = FacebookService::activateCount();
    const int linkFetches = FacebookService::deferredLinkFetchCount();
    ASSERT_EQ(fbInit, 1);
    pauseAndResume();
    EXPECT_EQ(FacebookService::activateCount(), activations + 1);
    // The resume announces the completed initialisation a second time, so listeners of this event
    // must cope with hearing it more than once.
    EXPECT_EQ(fbInit, 2);
    EXPECT_EQ(FacebookService::deferredLinkFetchCount(), linkFetches);
}

} // namespace

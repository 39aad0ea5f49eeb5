// The adapters of services this build does not connect: vendors, the mini-game platform, local
// notifications, the install-info collector and cloud log filter, the Firebase wrappers; and the
// consent form step.
#include "core/runtime/CodePipeline.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"
#include "services/CollectAdapters.h"
#include "services/CommonManager.h"
#include "services/InternalPrefsDef.h"
#include "services/StarkSDKManager.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"
#include "services/UTNotificationsManager.h"
#include "services/VendorAdapters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Type = THIRD_EVENT_TYPE;

// Hub events are turned into short strings kept in arrival order, so one vector comparison checks
// which events came, in what order and with what payload. The fixture binds these methods to the
// hub and routes hub deliveries through CodePipeline, so nothing is recorded until a pump runs.
// Cases therefore call an adapter, run Frames or the pump, and then compare. Tests of pure
// functions, such as the report window, need no fixture and call the function directly.
struct Heard {
    std::vector<std::string> calls;
    // The pointer form of any_cast gives null instead of throwing when the payload is not a bool.
    // A true payload under "share" becomes "share:true", while an empty or differently typed one
    // leaves the bare tag.
    void Flag(const char* tag, const std::any& v) {
        const bool* b = std::any_cast<bool>(&v);
        calls.push_back(std::string(tag) + (b ? (*b ? ":true" : ":false") : ""));
    }
    void Share(const std::any& v) { Flag("share", v); }
    void Reward(const std::any& v) { Flag("reward", v); }
    void Pelicor(const std::any& v) { Flag("pelicor", v); }
    // The number of map entries is recorded, not their content; a payload of another type counts
    // as 0.
    void Tenjin(const std::any& v) {
        const auto* m = std::any_cast<std::map<std::string, std::string>>(&v);
        calls.push_back("tenjin:" + std::to_string(m ? m->size() : 0));
    }
};

class AdaptersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("hatch_adp_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        // The runner has to be in place before a case sends an event, because the hub does not
        // keep events sent without one. Push4Invoke only queues the action; it runs at the next
        // OnMainThreadUpdate.
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        logId = Log::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
        ThirdEvent& hub = ThirdEvent::inst();
        hub.AddListener(Type::TET_STARK_RECORD_SHARE, ThirdEventListener::Bind(&heard, &Heard::Share));
        hub.AddListener(Type::TET_STARK_REWARD_CHANGE, ThirdEventListener::Bind(&heard, &Heard::Reward));
        hub.AddListener(Type::TET_PELICOR_INIT_COMPLETE, ThirdEventListener::Bind(&heard, &Heard::Pelicor));
        hub.AddListener(Type::TET_TENJIN_DEEP_LINK_URL, ThirdEventListener::Bind(&heard, &Heard::Tenjin));
    }
    void TearDown() override {
        // The log listener captured this fixture, so it has to go before the fixture and its log
        // vector are destroyed.
        Log::RemoveListener(logId);
        ConsentService::ResetForTests();
        DateTime::SetUtcNowProvider(nullptr);
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The step comes first, so that whatever the engine clock releases in this frame is
            // already queued when the pump runs.
            Engine::Step(0.1f);
            CodePipeline::OnMainThreadUpdate();
        }
    }
    std::filesystem::path dir;
    int logId = -1;
    std::vector<std::string> log;
    Heard heard;
};

// The kept part runs from after the last "(" to the last ")". In "x(y(z)w)" that is "z)w", with
// the inner bracket kept. Without a complete pair the id comes back whole, while "()" gives an
// empty string.
TEST(KochavaCreativeId, TheLastParenthesisedPartIsKept) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Spring sale (12345)", "12345"}, {"no parentheses", "no parentheses"}, {"a (b) c (d) e", "d"},
        {"open ( only", "open ( only"},   {"()", ""},                            {"x(y(z)w)", "z)w"}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(KochavaManager::SubCreativeId(id), expected) << id;
}

TEST_F(AdaptersTest, VendorsKeepTheirSettingsAndAnnounceOnlyWhatTheyMust) {
    TenjinManager& tenjin = TenjinManager::inst();
    // An Init without a key leaves the manager unstarted but does not block it: the same call
    // succeeds once the key is set.
    tenjin.Init();
    EXPECT_FALSE(tenjin.hasInitComplete) << "no key, no start";
    ThirdSDK::inst().SetTenjinConfig("tenjin-key");
    tenjin.Init();
    EXPECT_TRUE(tenjin.hasInitComplete);
    // Three callbacks lead to one event with two entries. The second call has a single entry and
    // would have read "tenjin:1". The first and third differ just in the case of "true", and the
    // pair still yields one event.
    tenjin.DeferredDeeplinkCallback({{"is_first_session", "true"}, {"ad_network", "x"}});
    tenjin.DeferredDeeplinkCallback({{"ad_network", "x"}});
    tenjin.DeferredDeeplinkCallback({{"is_first_session", "True"}, {"ad_network", "x"}});

    // One announcement is expected from these three calls, so a code of 500 and a repeated 200
    // must not each add their own.
    PelicorSDKManager::inst().OnPelicorInitCallback(500, "later");
    PelicorSDKManager::inst().OnPelicorInitCallback(200, "ok");
    PelicorSDKManager::inst().OnPelicorInitCallback(200, "ok");
    Frames(1);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"tenjin:2", "pelicor"}));

    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.SetAppsFlyerConfig("af-key", "app-id");
    sdk.SetKochavaConfig("guid", true);
    sdk.SetUMengConfig("umeng-key", "channel");
    sdk.SetAdjustConfig("adjust-token");
    sdk.SetBuglyConfig("bugly-id");
    EXPECT_EQ(AppsFlyerManager::inst().appsFlyerKey, "af-key");
    EXPECT_EQ(KochavaManager::inst().appGuid, "guid");
    EXPECT_TRUE(KochavaManager::inst().isNeedGetAttr);
    EXPECT_EQ(UMengManager::inst().channelId, "channel");
    EXPECT_EQ(AdjustManager::inst().appToken, "adjust-token");
    EXPECT_EQ(BuglyManager::inst().appId, "bugly-id");
    EXPECT_FALSE(sdk.ShouldShowQuarvelPrivacySettings());
    EXPECT_EQ(SingularManager::inst().GetAdType(), "AdMob");
    // The listener has been on since SetUp, so this covers the lines logged while the keys above
    // were being set.
    for (const auto& line : log)
        for (const char* secret : {"tenjin-key", "af-key", "umeng-key", "adjust-token"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;

    // The tracking permission reaches Facebook and Kochava.
    CommonManager::inst().SetThirdSdkIDFAPermission(true);
    EXPECT_TRUE(KochavaManager::inst().isTrackingTransparency);
}

TEST_F(AdaptersTest, TheMiniGameAdapterTurnsCallbacksIntoEventsAndStoresNothing) {
    StarkSDKManager& stark = StarkSDKManager::inst();
    // The shortest accepted recording is 3 s, with the limit included: from a start at 10, 12.9 is
    // too early and 13 is enough.
    stark.recordStartTime = 10.f;
    EXPECT_FALSE(stark.CheckRecordTime(12.9f));
    EXPECT_TRUE(stark.CheckRecordTime(13.f));
    // The three calls share the launch source and differ in the location: another value, none, and
    // the sidebar card. Together they may raise a single reward event, and a missing location must
    // be tolerated.
    stark.OnShowOneParam({{"launchFrom", std::string("homepage")}, {"location", std::string("feed")}});
    stark.OnShowOneParam({{"launchFrom", std::string("homepage")}});
    stark.OnShowOneParam({{"launchFrom", std::string("homepage")}, {"location", std::string("sidebar_card")}});
    stark.OnRecordShareSuccessCallback("ok");
    Frames(1);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"share:false", "reward:true", "share:true"}));

    // The write is accepted but not kept, so the read returns the caller's default of 7 rather
    // than 50, and the key does not exist afterwards.
    ThirdSDK::inst().SetStarkDBData<int>("coins", 50);
    EXPECT_EQ(ThirdSDK::inst().GetStarkDBData<int>("coins", 7), 7);
    EXPECT_FALSE(ThirdSDK::inst().HasStarkDBData("coins"));
    // The path is the persistent data directory plus the database name. "vordb" applies until the
    // configuration call passes another name as its last argument.
    EXPECT_EQ(stark.GetLocalCacheDBPath(), (dir / "vordb").string());
    ThirdSDK::inst().SetSrarkConfig("id", "secret", "1.0", "env", "mydb");
    EXPECT_EQ(stark.GetLocalCacheDBPath(), (dir / "mydb").string());
    EXPECT_EQ(stark.appVersion, "1.0");
}

TEST_F(AdaptersTest, NotificationRequestsWaitInOrderUntilTheServiceIsReady) {
    const DateTime at = DateTime::FromUnixTimeSeconds(1'700'000'000);
    // Stopping the clock lets the expected time further down be computed with Now() and compared
    // exactly. With a running clock the two calls to Now() could differ.
    DateTime::SetUtcNowProvider([at] { return at; });
    UTNotificationsManager& manager = UTNotificationsManager::inst();
    // The two overloads differ in how they give the time: this one takes a moment, here 86,400 s
    // or one day after the stopped clock, and the next one takes seconds from now.
    ThirdSDK::inst().ScheduleNotification(1, DateTime::FromUnixTimeSeconds(1'700'086'400), "Eggs", "Your eggs hatched");
    ThirdSDK::inst().ScheduleNotification(2, 3600, "Money", "The office is full");
    // Cancelling at this stage does not take the request off the kept list, which is why two
    // entries are still expected below.
    ThirdSDK::inst().CancelNotification(1);
    const auto& kept = manager.lstCacheData();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].triggerId, 1);
    EXPECT_EQ(kept[0].triggerTitle, "Eggs");
    EXPECT_EQ(kept[0].triggerText, "Your eggs hatched");
    // The caller gave no badge number, and -1 is what the request then holds.
    EXPECT_EQ(kept[0].badgeNumber, -1);
    EXPECT_EQ(kept[1].triggerId, 2);
    EXPECT_EQ(kept[1].triggerDateTime, DateTime::Now().AddSeconds(3600)) << "fixed at the request";
    EXPECT_FALSE(manager.isInitComplete()) << "nothing in the game makes the service ready";

    // Ready without the platform side: the requests stay as they were.
    manager.OnInitComplete();
    EXPECT_EQ(manager.lstCacheData().size(), 2u);
    // With it, each kept request is handed over once, in order, and still kept.
    GameObject* root = GameObject::Create("Services");
    // Init with a root object is what gives the manager its delegate. The delegate's count of 2
    // therefore comes from the second OnInitComplete alone, and the list is not emptied by the
    // hand-over.
    manager.Init(root);
    manager.OnInitComplete();
    ASSERT_NE(manager.delegate(), nullptr);
    EXPECT_EQ(manager.delegate()->scheduled, 2);
    EXPECT_EQ(manager.lstCacheData().size(), 2u);
}

// Times are offsets from the install, so a row reads without large timestamps. nowAfter is signed
// and 64 bits wide so that it can lie before the install.
struct WindowCase {
    const char* name;
    bool sent;
    std::uint32_t collectInitAfter; // seconds after the install
    std::int64_t nowAfter;          // may be before the install
    bool canSend;
};

class InstallReportTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(InstallReportTest, ReportingFollowsTheHourAndSevenDayWindows) {
    const WindowCase& c = GetParam();
    const std::uint32_t install = 1'700'000'000;
    // The sum with nowAfter is made in 64 bits and then narrowed. For -900000 it is 1,699,100,000,
    // which still fits 32 unsigned bits.
    EXPECT_EQ(CollectInfomationManager::CanSendAt(c.sent, install, install + c.collectInitAfter,
                                                  static_cast<std::uint32_t>(install + c.nowAfter)),
              c.canSend);
}

// Both limits are inclusive: a first run 3600 s after the install counts and 3601 does not, and
// 604800 s (7 times 86400) is still in time while 604801 is late. The last row guards against
// unsigned subtraction: 900000 s before the install would wrap to 4,294,067,296 and look far past
// the week.
INSTANTIATE_TEST_SUITE_P(Windows, InstallReportTest,
                         ::testing::Values(WindowCase{"firstSeenAtOneHour", false, 3600, 3600, true},
                                           WindowCase{"lastSecondOfTheWeek", false, 3600, 604800, true},
                                           WindowCase{"afterTheWeek", false, 3600, 604801, false},
                                           WindowCase{"firstSeenLate", false, 3601, 3700, false},
                                           WindowCase{"firstSeenAtInstall", false, 0, 10, true},
                                           WindowCase{"alreadySent", true, 0, 10, false},
                                           WindowCase{"clockBeforeInstall", false, 0, -900000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdaptersTest, TheCollectorKeepsItsFirstRunAndTheCloudLogItsFilter) {
    // The text starts with digits on purpose: a parser that stops at the "x" would accept it as
    // 12. The whole string has to be a number, otherwise the collector logs the problem and takes
    // a new time.
    PlayerPrefs::SetString(InternalPrefsDef::COLLECT_INIT_TIME, "12x");
    CollectInfomationManager& collector = CollectInfomationManager::inst();
    collector.InitStartTime();
    bool logged = false;
    for (const auto& line : log) logged |= line.find("unreadable first run time") != std::string::npos;
    EXPECT_TRUE(logged);
    const std::string stored = PlayerPrefs::GetString(InternalPrefsDef::COLLECT_INIT_TIME);
    // The replacement must be stored as well as held in memory, or the next start would meet the
    // unreadable text again.
    EXPECT_EQ(stored, std::to_string(collector.collectInitTime()));
    // A readable value is taken over unchanged, and a second InitStartTime reads the setting again
    // instead of relying on what it held.
    PlayerPrefs::SetString(InternalPrefsDef::COLLECT_INIT_TIME, "1700000123");
    collector.InitStartTime();
    EXPECT_EQ(collector.collectInitTime(), 1700000123u);
    EXPECT_TRUE(collector.postUrl().empty()) << "the upload address is a setting";

    GoogleCloudManager& cloud = GoogleCloudManager::inst();
    cloud.ParseWhiteEventInfo();
    // Parsing again must not add the names a second time; the count stays at 30.
    cloud.ParseWhiteEventInfo();
    EXPECT_EQ(cloud.whiteEvents.size(), 30u);
    EXPECT_TRUE(cloud.whiteEvents.contains("session_start"));
    ThirdSDK::inst().SetGoogleCloudConfig("user", "1.2.0", 60);
    // The first version sticks: a later 1.3.0 does not replace 1.2.0, neither in memory nor in the
    // settings. SetUp clears the settings, so no version from an earlier case can take its place.
    ThirdSDK::inst().SetGoogleCloudConfig("user", "1.3.0", 60);
    EXPECT_EQ(cloud.firstVersion, "1.2.0");
    EXPECT_EQ(PlayerPrefs::GetString("log_cloud_first_version"), "1.2.0");
    EXPECT_EQ(GoogleCloudManager::FetchVorLvParam(), "");
}

TEST_F(AdaptersTest, FirebaseWrappersAnswerFailureLaterOnTheMainThread) {
    // The callbacks hold this vector by reference, so the pump that runs them has to come while it
    // is still in scope.
    std::vector<std::string> answers;
    ThirdSDK& sdk = ThirdSDK::inst();
    // Code, message and success flag go into one string; " ok" would show up only if the sign-in
    // claimed to have succeeded.
    sdk.GetAuthInterface()->SignInAnonymous(
        [&](FirebaseAuthResult r) { answers.push_back(std::to_string(r.errCode) + " " + r.errMsg + (r.succeed ? " ok" : "")); });
    sdk.GetFirebaseDatabaseInterface()->GetValue("a/b", [&](FirebaseDatabaseGetResult r) { answers.push_back(r.errMsg); });
    sdk.GetFirebaseFirestoreInterface()->ExistFile("c", "d", [&](bool exists) { answers.push_back(exists ? "exists" : "absent"); });
    sdk.CreateFirebaseStorageInterface()->DeleteData("f", [&](FirebaseStorageDeleteDataResult r) { answers.push_back(r.errMsg); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    EXPECT_FALSE(sdk.GetAuthInterface()->LoggedIn());
    // The result is an absent list, not an empty one, so a caller has to test for a value before
    // using it.
    EXPECT_FALSE(sdk.GetAuthInterface()->GetProviderIds().has_value());
    CodePipeline::OnMainThreadUpdate();
    // One pump delivers the four answers in the order of the calls. ExistFile has no room for an
    // error message and reports plain false, hence "absent".
    EXPECT_EQ(answers, (std::vector<std::string>{"-1 interface not implement", "interface not implement", "absent",
                                                 "interface not implement"}));
}

// The first three flags set up the simulated service; the last two fields are what must come out.
// formShows counts attempts, so a form that fails to show still counts as 1.
struct ConsentCase {
    const char* name;
    bool updateFails;
    bool formRequired;
    bool formFails;
    int formShows;
    ConsentService::Status status;
};

// The parameter interface is added separately because AdaptersTest is a plain fixture. Its
// TearDown resets the consent service, which keeps one row's switches from reaching the next.
class ConsentFormTest : public AdaptersTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFormTest, TheResponseComesOnceWhateverTheFormDoes) {
    const ConsentCase& c = GetParam();
    ConsentService::SetUpdateFails(c.updateFails);
    ConsentService::SetFormRequired(c.formRequired);
    ConsentService::SetFormFails(c.formFails);
    int responses = 0;
    CommonManager::inst().RequestUmpConsent([&responses] { ++responses; });
    // Thirty frames of 0.1 s give the update and the form 3 s to finish. The count of exactly 1
    // then rules out both a missing response and a second one.
    Frames(30);
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(ConsentService::formShowCount(), c.formShows);
    EXPECT_EQ(ConsentService::consentStatus(), c.status);
}

// In the last row a form is required but the update fails first, so no form is shown and the
// status stays Unknown. When the form itself fails, the status stays Required. The caller gets its
// response in both rows.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentFormTest,
    ::testing::Values(ConsentCase{"noFormNeeded", false, false, false, 0, ConsentService::Status::NotRequired},
                      ConsentCase{"formShownAndDismissed", false, true, false, 1, ConsentService::Status::Obtained},
                      ConsentCase{"formFails", false, true, true, 1, ConsentService::Status::Required},
                      ConsentCase{"updateFails", true, true, false, 0, ConsentService::Status::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

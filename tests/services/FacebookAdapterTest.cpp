// The Facebook adapter over its stand-in: the deferred deep link once per install, app events only
// for players who came from Facebook, login, share and invite outcomes, resume, and the token
// kept out of the log.
#include "core/runtime/CodePipeline.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/FacebookService.h"
#include "services/FacebookSDK.h"
#include "services/InternalPrefsDef.h"
#include "services/ThirdEvent.h"
#include "services/ThirdSDK.h"
#include "services/ThirdThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Type = THIRD_EVENT_TYPE;

struct Heard {
    std::vector<std::string> calls;
    void Text(const char* tag, const std::any& v) {
        // The pointer form of any_cast gives null instead of throwing. An event without a text is
        // logged as the bare tag, "init", and one with an empty text as "link:", so the two can be
        // told apart.
        const std::string* text = std::any_cast<std::string>(&v);
        calls.push_back(std::string(tag) + (text ? ":" + *text : ""));
    }
    // Listeners take a single payload, so each wrapper adds its own tag; all of them write to the
    // same list, which keeps the order across events.
    void Link(const std::any& v) { Text("link", v); }
    void First(const std::any& v) { Text("first", v); }
    void Init(const std::any& v) { Text("init", v); }
    void Login(const std::any& v) { Text("login", v); }
    void Share(const std::any& v) { Text("share", v); }
    void Invite(const std::any& v) { Text("invite", v); }
};

class FacebookTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hatch_fbk_" + std::to_string(::getpid()));
        // Leftovers under the same process id are removed, as a stored link from an earlier run
        // would turn a first launch into a later one.
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        AnalyticsSink::Clear();
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        // Results are queued for the pipeline, so they reach the listeners when Frames pumps it.
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        // Lines of all levels are kept, because the token test has to search the whole log and not
        // just the errors.
        logId = Log::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
        ThirdEvent& hub = ThirdEvent::inst();
        hub.AddListener(Type::TET_FB_DEEP_LINK_URL, ThirdEventListener::Bind(&heard, &Heard::Link));
        hub.AddListener(Type::TET_FB_DEEP_LINK_URL_FIRST_GET, ThirdEventListener::Bind(&heard, &Heard::First));
        hub.AddListener(Type::TET_FB_INIT_COMPLETE, ThirdEventListener::Bind(&heard, &Heard::Init));
        hub.AddListener(Type::TET_FB_LOGIN_SUCCESS, ThirdEventListener::Bind(&heard, &Heard::Login));
        hub.AddListener(Type::TET_FB_SHARE, ThirdEventListener::Bind(&heard, &Heard::Share));
        hub.AddListener(Type::TET_FB_INVITE, ThirdEventListener::Bind(&heard, &Heard::Invite));
        FacebookSDK::inst(); // listens from here on
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        FacebookService::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // Each round steps the engine before it pumps the pipeline, so what a step queues is delivered
    // in the same frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(0.1f);
            CodePipeline::OnMainThreadUpdate();
        }
    }
    // Runs the client's start and gives it ten frames, one second of game time, to finish. Calling
    // it again within a test plays the next launch: the singleton stays, but Init reads the stored
    // link anew.
    void Launch() {
        FacebookSDK::inst().Init();
        Frames(10);
    }
    bool LogHas(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path dir;
    int logId = -1;
    std::vector<std::string> log;
    Heard heard;
};

// One way to start the app, with the events expected in their order and whether the player then
// counts as a Facebook user.
struct LinkCase {
    const char* name;
    bool stored;      // a launch after the one that fetched
    const char* link; // the install's deferred link
    std::vector<std::string> heard;
    bool fbUser;
};

class DeepLinkTest : public FacebookTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DeepLinkTest, TheDeferredLinkIsFetchedOncePerInstallAndDecidesWhoGetsAppEvents) {
    const LinkCase& c = GetParam();
    // A later launch finds its link in the store, even an empty one, while a first launch has to
    // get it from the service.
    if (c.stored) PlayerPrefs::SetString(InternalPrefsDef::FB_APP_LINK_CACHE, c.link);
    else FacebookService::SetDeferredAppLink(c.link);
    Launch();
    EXPECT_EQ(heard.calls, c.heard);
    EXPECT_EQ(FacebookService::deferredLinkFetchCount(), c.stored ? 0 : 1);
    // The default "(none)" tells a missing key from an empty text. An install without a link must
    // still store the empty text, or the next launch would fetch again.
    EXPECT_EQ(PlayerPrefs::GetString(InternalPrefsDef::FB_APP_LINK_CACHE, "(none)"), c.link);
    EXPECT_EQ(FacebookSDK::inst().isFbUser(), c.fbUser);

    ThirdSDK::inst().SendFacebookAnalyticsEvent("shop_ui", {{"ui_show", 1}});
    // App events go out only for Facebook users, so the same call gives one event or none.
    EXPECT_EQ(FacebookService::appEvents().size(), c.fbUser ? 1u : 0u);

    // The next launch replays the stored link and fetches nothing.
    heard.calls.clear();
    Launch();
    // The counter runs on across both launches, so an unchanged value means that the second one
    // fetched nothing.
    EXPECT_EQ(FacebookService::deferredLinkFetchCount(), c.stored ? 0 : 1);
    // The event for the first fetch is missing here even when the first launch sent it.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"init", std::string("link:") + c.link}));
}

// A first launch reports init, then the link, then the first fetch, even when the link is empty.
// Whether the link has any text decides if the player is a Facebook user.
INSTANTIATE_TEST_SUITE_P(
    Launches, DeepLinkTest,
    ::testing::Values(LinkCase{"firstLaunchNoLink", false, "", {"init", "link:", "first:"}, false},
                      LinkCase{"firstLaunchWithLink", false, "fb123://promo", {"init", "link:fb123://promo", "first:fb123://promo"}, true},
                      LinkCase{"laterLaunchStoredEmpty", true, "", {"init", "link:"}, false},
                      LinkCase{"laterLaunchStoredLink", true, "fb123://promo", {"init", "link:fb123://promo"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookTest, EventsSentBeforeTheClientIsReadyAreJudgedWhenTheyDrain) {
    // The player is not yet known as a Facebook user at this point, so judging the event now would
    // drop it. It waits in the queue until the client has started.
    ThirdSDK::inst().SendFacebookAnalyticsValueEvent("ad_paid", {{"n", 5}, {"on", true}, {"none", std::monostate{}}, {"t", std::string("x")}}, 0.5f);
    ThirdSDK::inst().SendFacebookAnalyticsEvent("plain", {});
    EXPECT_EQ(FacebookSDK::inst().cachedEventCount(), 2u);
    // The referrer marks the player as coming from a Facebook campaign before the drain.
    ThirdEvent::SendEvent(Type::TET_THIRD_MARK_FB4A_USER, std::string("content"));
    Launch();
    const auto events = FacebookService::appEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ad_paid");
    // 0.5 has an exact float form, so plain equality is enough.
    EXPECT_EQ(events[0].valueToSum, 0.5f);
    // Parameters arrive as text: 5 becomes "5", true becomes "True", and an empty value becomes an
    // empty text under its key instead of being left out.
    const std::map<std::string, std::string> asText{{"n", "5"}, {"none", ""}, {"on", "True"}, {"t", "x"}};
    EXPECT_EQ(events[0].parameters, asText);
    EXPECT_EQ(events[1].name, "plain");
    // An event sent with an empty map carries no parameters at all, which is not the same as an
    // empty set of them.
    EXPECT_FALSE(events[1].parameters.has_value());
    EXPECT_EQ(FacebookSDK::inst().cachedEventCount(), 0u);
}

TEST_F(FacebookTest, AClientThatFailsToStartKeepsEveryEventWaiting) {
    // Must be set before Launch, since Init is what asks for this answer.
    FacebookService::SetInitAnswer(FacebookService::InitAnswer::Failed);
    Launch();
    EXPECT_TRUE(LogHas("Failed to Initialize the Facebook SDK"));
    ThirdSDK::inst().SendFacebookAnalyticsEvent("shop_ui", {});
    // The event is neither sent nor dropped: with no started client, the queue simply keeps it.
    EXPECT_EQ(FacebookSDK::inst().cachedEventCount(), 1u);
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(FacebookTest, ResumingActivatesAgainWithoutAskingForTheLink) {
    Launch();
    heard.calls.clear();
    FacebookSDK::inst().OnActive();
    Frames(2);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"init"});
    // One activation comes from the launch and one from the resume. The init event is repeated as
    // well, but neither the link event nor the fetch is.
    EXPECT_EQ(FacebookService::activateCount(), 2);
    EXPECT_EQ(FacebookService::deferredLinkFetchCount(), 1);
}

TEST_F(FacebookTest, LoginReportsTheTokenAsAnEventAndNeverInTheLog) {
    const std::string token = "EAAB-secret-token-123";
    FacebookService::SetAccessToken(token);
    FacebookSDK::inst().Login(); // not started: nothing
    Frames(5);
    // No permissions were asked for, so the early call never reached the service.
    EXPECT_TRUE(FacebookService::lastPermissions().empty());
    Launch();
    FacebookSDK::inst().Login();
    Frames(5);
    EXPECT_EQ(FacebookService::lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    FacebookSDK::inst().Login(); // already logged in: success again at once
    Frames(2);
    int logins = 0;
    // Each match adds 1. The two logins after the launch both report the token and the early one
    // reports nothing, which makes 2.
    for (const auto& call : heard.calls) logins += call == "login:" + token;
    EXPECT_EQ(logins, 2);
    // The token belongs in the event's payload alone, so a log line added to the login path must
    // not print it.
    for (const auto& line : log) EXPECT_EQ(line.find(token), std::string::npos) << line;

    // Firebase's logout logs the Facebook user out too.
    ThirdEvent::SendEvent(Type::TET_FIREBASE_LOGOUT);
    Frames(1);
    EXPECT_FALSE(FacebookService::IsLoggedIn());
    // This works only after the logout above: a player still logged in would get success at once
    // and never see the cancelled answer.
    FacebookService::SetLoginAnswer(FacebookService::LoginAnswer::Cancelled);
    FacebookSDK::inst().Login();
    Frames(5);
    EXPECT_TRUE(LogHas("User cancelled login"));
}

// One answer given to both the share and the invite, and whether it should be reported.
struct ResultCase {
    const char* name;
    FacebookService::ResultAnswer answer;
    bool reported;
};

class ShareTest : public FacebookTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ShareTest, OnlyACompletedShareOrInviteIsReported) {
    Launch();
    // Drops the launch's own events, so the list holds nothing but the outcomes of the share and
    // the invite.
    heard.calls.clear();
    FacebookService::SetShareAnswer(GetParam().answer);
    FacebookService::SetRequestAnswer(GetParam().answer);
    ThirdSDK::inst().Share("https://example.test/game", "title", "text", "");
    // An empty picture address is passed on as no picture. It can be checked before any frame
    // runs, because the request reaches the service within the call.
    EXPECT_FALSE(FacebookService::lastPhotoURL().has_value());
    ThirdSDK::inst().Invite("come and play");
    Frames(5);
    // Both outcomes are delivered in the order of the calls. A cancelled, failed or empty result
    // gives no event at all, so a listener waiting for one must not rely on it.
    const std::vector<std::string> expected =
        GetParam().reported ? std::vector<std::string>{"share", "invite"} : std::vector<std::string>{};
    EXPECT_EQ(heard.calls, expected);
    // Comes after the list was compared, so its own outcome does not disturb the expected events.
    ThirdSDK::inst().Share("https://example.test/game", "title", "text", "https://example.test/p.png");
    EXPECT_EQ(FacebookService::lastPhotoURL(), std::optional<std::string>("https://example.test/p.png"));
}

INSTANTIATE_TEST_SUITE_P(Results, ShareTest,
                         ::testing::Values(ResultCase{"succeeded", FacebookService::ResultAnswer::Succeeded, true},
                                           ResultCase{"cancelled", FacebookService::ResultAnswer::Cancelled, false},
                                           ResultCase{"failed", FacebookService::ResultAnswer::Failed, false},
                                           ResultCase{"emptyResult", FacebookService::ResultAnswer::Empty, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FacebookLinkFormat, TheSchemeIsCutOff) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"fb123://promo/spring", "promo/spring"}, {"promo", "promo"}, {"a://b://c", "b://c"}, {"", ""}};
    for (const auto& [url, expected] : cases) EXPECT_EQ(FacebookSDK::FormatDLinkUrl(url), expected) << url;
}

} // namespace

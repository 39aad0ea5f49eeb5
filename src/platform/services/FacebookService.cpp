/*
 * Plays login, sharing, app requests, app links and event logging from one mutex-guarded state
 * that tests script through the setters. A request copies its scripted answer under the lock and
 * sends a closure down the delivery path, so changing the script later does not affect answers
 * already on their way. What the answer changes, the initialized and loggedIn flags, is written
 * only when the closure runs, just before the caller's callback. The lock is released before the
 * callback, which may therefore query this class. Events take no such path: they are recorded and
 * passed to the analytics sink during the call.
 */
#include "platform/services/FacebookService.h"

#include "platform/services/ScriptedAnswer.h"

#include <mutex>

namespace {

// The initial values here are written out again in ResetForTests, so a changed default or a new
// field has to be updated in both places.
struct State {
    std::mutex lock;
    FacebookService::InitAnswer initAnswer = FacebookService::InitAnswer::Initialized;
    FacebookService::LoginAnswer loginAnswer = FacebookService::LoginAnswer::LoggedIn;
    FacebookService::ResultAnswer shareAnswer = FacebookService::ResultAnswer::Succeeded;
    FacebookService::ResultAnswer requestAnswer = FacebookService::ResultAnswer::Succeeded;
    bool initialized = false;
    bool loggedIn = false;
    std::string deferredLink;
    std::string token = "local-access-token";
    int activations = 0;
    int linkFetches = 0;
    std::vector<std::string> permissions;
    std::optional<std::string> photo;
    std::vector<FacebookService::AppEvent> events;
    // The client answers on the main thread only.
    ScriptedAnswer path{FacebookService::kDefaultAnswerDelay};
};

State& S() {
    static State s;
    return s;
}

// Turns a scripted answer into the fields a caller inspects: success carries only a raw result,
// cancelling only the flag, failure only the error text. Empty leaves the three at their defaults,
// a result that is neither cancelled, failed nor successful.
FacebookService::Result Outcome(FacebookService::ResultAnswer answer) {
    switch (answer) {
    case FacebookService::ResultAnswer::Succeeded: return {false, {}, "{\"completionGesture\":\"post\"}"};
    case FacebookService::ResultAnswer::Cancelled: return {true, {}, {}};
    case FacebookService::ResultAnswer::Failed: return {false, "network error", {}};
    case FacebookService::ResultAnswer::Empty: break;
    }
    return {};
}

} // namespace

bool FacebookService::IsInitialized() {
    std::lock_guard guard(S().lock);
    return S().initialized;
}

void FacebookService::Init(std::function<void()> onInitComplete) {
    InitAnswer answer{};
    {
        std::lock_guard guard(S().lock);
        answer = S().initAnswer;
    }
    // With Never the callback is dropped unsent, so the caller waits for good and IsInitialized
    // keeps its present value.
    if (answer == InitAnswer::Never) return;
    S().path.Send([answer, onInitComplete = std::move(onInitComplete)] {
        {
            std::lock_guard guard(S().lock);
            // A failed initialisation also runs the callback, so callers have to ask IsInitialized
            // to learn the outcome. The flag is written first for that reason, and a failure
            // clears it even if an earlier call had succeeded.
            S().initialized = answer == InitAnswer::Initialized;
        }
        if (onInitComplete) onInitComplete();
    });
}

void FacebookService::ActivateApp() {
    std::lock_guard guard(S().lock);
    ++S().activations;
}

void FacebookService::FetchDeferredAppLinkData(std::function<void(std::string)> onDone) {
    std::string link;
    {
        std::lock_guard guard(S().lock);
        ++S().linkFetches;
        // The link is fixed at the time of the request; one set while the answer is under way is
        // seen by the next fetch.
        link = S().deferredLink;
    }
    S().path.Send([link = std::move(link), onDone = std::move(onDone)] {
        if (onDone) onDone(link);
    });
}

void FacebookService::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const std::optional<std::map<std::string, std::string>>& parameters) {
    {
        std::lock_guard guard(S().lock);
        // The recorded event keeps absent parameters apart from an empty map. In the sink's list
        // the two look the same.
        S().events.push_back({name, valueToSum, parameters});
    }
    AnalyticsParams logged;
    // The map is walked in key order, and the sum goes last as a float. Parameters b="2" and a="1"
    // with a sum of 1.5 are logged as a, b, _valueToSum.
    if (parameters)
        for (const auto& [key, value] : *parameters) logged.emplace_back(key, value);
    if (valueToSum) logged.emplace_back("_valueToSum", *valueToSum);
    AnalyticsSink::Send(name, logged, "facebook");
}

bool FacebookService::IsLoggedIn() {
    std::lock_guard guard(S().lock);
    return S().loggedIn;
}

std::optional<std::string> FacebookService::CurrentAccessToken() {
    std::lock_guard guard(S().lock);
    // The token text stays stored while nobody is logged in; this check is what hides it, so a
    // token set before login appears once the login succeeds.
    if (!S().loggedIn) return std::nullopt;
    return S().token;
}

void FacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(LoginResult)> onDone) {
    LoginAnswer answer{};
    {
        std::lock_guard guard(S().lock);
        // Permissions are recorded at the request, so lastPermissions shows them before the login
        // has answered and also when it is cancelled.
        S().permissions = permissions;
        answer = S().loginAnswer;
    }
    S().path.Send([answer, onDone = std::move(onDone)] {
        {
            std::lock_guard guard(S().lock);
            // Any answer other than LoggedIn clears the flag, so a cancelled login also ends a
            // session that was open. The flag is set before the callback, which can then already
            // read the access token.
            S().loggedIn = answer == LoginAnswer::LoggedIn;
        }
        if (onDone) onDone({answer == LoginAnswer::Cancelled, {}});
    });
}

void FacebookService::LogOut() {
    std::lock_guard guard(S().lock);
    // Logging out takes effect at once, without a callback, and leaves the token text in place for
    // the next login.
    S().loggedIn = false;
}

void FacebookService::ShareLink(const std::string&, const std::string&, const std::string&, const std::optional<std::string>& photoURL,
                                std::function<void(Result)> onDone) {
    ResultAnswer answer{};
    {
        std::lock_guard guard(S().lock);
        // Of the shared content only the photo is kept. A share without one overwrites the earlier
        // photo with none.
        S().photo = photoURL;
        answer = S().shareAnswer;
    }
    S().path.Send([answer, onDone = std::move(onDone)] {
        if (onDone) onDone(Outcome(answer));
    });
}

void FacebookService::AppRequest(const std::string&, std::function<void(Result)> onDone) {
    ResultAnswer answer{};
    {
        std::lock_guard guard(S().lock);
        answer = S().requestAnswer;
    }
    S().path.Send([answer, onDone = std::move(onDone)] {
        if (onDone) onDone(Outcome(answer));
    });
}

void FacebookService::SetInitAnswer(InitAnswer answer) {
    std::lock_guard guard(S().lock);
    S().initAnswer = answer;
}
void FacebookService::SetDeferredAppLink(std::string url) {
    std::lock_guard guard(S().lock);
    S().deferredLink = std::move(url);
}
void FacebookService::SetLoginAnswer(LoginAnswer answer) {
    std::lock_guard guard(S().lock);
    S().loginAnswer = answer;
}
void FacebookService::SetAccessToken(std::string token) {
    std::lock_guard guard(S().lock);
    S().token = std::move(token);
}
void FacebookService::SetShareAnswer(ResultAnswer answer) {
    std::lock_guard guard(S().lock);
    S().shareAnswer = answer;
}
void FacebookService::SetRequestAnswer(ResultAnswer answer) {
    std::lock_guard guard(S().lock);
    S().requestAnswer = answer;
}
void FacebookService::SetAnswerDelay(float seconds) { S().path.SetDelay(seconds); }
int FacebookService::activateCount() {
    std::lock_guard guard(S().lock);
    return S().activations;
}
int FacebookService::deferredLinkFetchCount() {
    std::lock_guard guard(S().lock);
    return S().linkFetches;
}
std::vector<std::string> FacebookService::lastPermissions() {
    std::lock_guard guard(S().lock);
    return S().permissions;
}
std::optional<std::string> FacebookService::lastPhotoURL() {
    std::lock_guard guard(S().lock);
    return S().photo;
}
std::vector<FacebookService::AppEvent> FacebookService::appEvents() {
    std::lock_guard guard(S().lock);
    return S().events;
}

void FacebookService::ResetForTests() {
    // Pending answers go first: one that ran after the fields were restored would set initialized
    // or loggedIn again.
    S().path.Reset();
    std::lock_guard guard(S().lock);
    S().initAnswer = InitAnswer::Initialized;
    S().loginAnswer = LoginAnswer::LoggedIn;
    S().shareAnswer = ResultAnswer::Succeeded;
    S().requestAnswer = ResultAnswer::Succeeded;
    S().initialized = false;
    S().loggedIn = false;
    S().deferredLink.clear();
    S().token = "local-access-token";
    S().activations = 0;
    S().linkFetches = 0;
    S().permissions.clear();
    S().photo.reset();
    S().events.clear();
}

#pragma once
// The stand-in of the Facebook client: initialisation, app activation, the deferred app link,
// app events (logged to the analytics sink with the sender "facebook"), login, link sharing, app
// requests and logout. Every callback comes at the end of a frame on the main thread, a set delay
// of unscaled time after the request, as the real client does on the main thread. Tests script
// each answer: initialisation failing or never answering, the deferred link, login cancelled,
// share or request failing or cancelled.
#include "platform/services/AnalyticsSink.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class FacebookService {
public:
    static constexpr float kDefaultAnswerDelay = 0.2f;

    enum class InitAnswer { Initialized, Failed, Never };
    enum class LoginAnswer { LoggedIn, Cancelled };
    enum class ResultAnswer { Succeeded, Cancelled, Failed, Empty };

    struct LoginResult {
        bool cancelled = false;
        std::string error;
    };
    // What a share or an app request answers.
    struct Result {
        bool cancelled = false;
        std::string error;
        std::string rawResult;
    };
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        std::optional<std::map<std::string, std::string>> parameters;
    };

    FacebookService() = delete;

    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    // The target url, the empty text when the install has none.
    static void FetchDeferredAppLinkData(std::function<void(std::string)> onDone);
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::optional<std::map<std::string, std::string>>& parameters);
    static bool IsLoggedIn();
    // The current access token's text, none when nobody is logged in.
    static std::optional<std::string> CurrentAccessToken();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(LoginResult)> onDone);
    static void LogOut();
    static void ShareLink(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                          const std::optional<std::string>& photoURL, std::function<void(Result)> onDone);
    static void AppRequest(const std::string& message, std::function<void(Result)> onDone);

    // Scripting and what tests read.
    static void SetInitAnswer(InitAnswer answer);
    static void SetDeferredAppLink(std::string url);
    static void SetLoginAnswer(LoginAnswer answer);
    static void SetAccessToken(std::string token);
    static void SetShareAnswer(ResultAnswer answer);
    static void SetRequestAnswer(ResultAnswer answer);
    static void SetAnswerDelay(float seconds);
    static int activateCount();
    static int deferredLinkFetchCount();
    static std::vector<std::string> lastPermissions();
    static std::optional<std::string> lastPhotoURL();
    static std::vector<AppEvent> appEvents();
    static void ResetForTests();
};

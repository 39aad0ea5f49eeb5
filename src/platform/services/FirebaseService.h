#pragma once
// The stand-in of Firebase: the dependency check, analytics (collection switch, events with
// typed parameters, user properties, the instance id) and the crash-reporting switches.
// By default the dependency check answers on the engine's frame clock, a set delay of unscaled
// frame time after the request, at the end of a frame on the main thread, so a run is the same
// every time. It can instead answer on a worker thread of its own, as the real service does (for
// the tests of the threading), answer "unavailable", or never answer.
#include "platform/services/AnalyticsSink.h"
#include "platform/services/ScriptedAnswer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class FirebaseService {
public:
    enum class Answer { Available, Unavailable, Never };
    using Delivery = ScriptedAnswer::Delivery;
    enum class DependencyStatus { Available, UnavailableOther };

    // A logged parameter: the kinds analytics keeps.
    using ParamValue = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, ParamValue>>;

    static constexpr float kDefaultAnswerDelay = 0.3f;

    FirebaseService() = delete;

    // completed is false when the check did not run to its end. Main thread.
    using CheckCallback = std::function<void(bool completed, DependencyStatus status)>;
    static void CheckAndFixDependencies(CheckCallback onDone);

    // Analytics drops events while collection is off, as the real service does before consent.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    static void LogEvent(const std::string& name, const Parameters& params);
    static void SetUserProperty(const std::string& name, const std::string& property);
    static std::map<std::string, std::string> userProperties();
    // Answers on the same path as the dependency check.
    static void GetAnalyticsInstanceId(std::function<void(std::string)> onDone);

    static void SetCrashlyticsCollectionEnabled(bool enabled);
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static bool crashCollectionEnabled();
    static bool uncaughtExceptionsFatal();

    static void SetAnswer(Answer answer);
    static void SetDelivery(Delivery delivery);
    static void SetAnswerDelay(float seconds);
    static void SetInstanceId(std::string id);
    static int checkCount();
    // Waits until every worker-thread answer started so far has returned.
    static void WaitIdle();
    // Back to the defaults; answers still scheduled on the engine clock are dropped.
    static void ResetForTests();
};

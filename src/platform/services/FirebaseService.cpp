/*
 * Keeps the Firebase switches, user properties and scripted answers in one mutex-guarded state.
 * The dependency check and the instance id copy what they need under the lock and answer later
 * through the shared delivery path, while the switches and properties change at once. Events are
 * not stored here: they go straight to the analytics sink, provided collection is on, which it is
 * not until someone enables it.
 */
#include "platform/services/FirebaseService.h"

#include <mutex>

namespace {

struct State {
    std::mutex lock;
    FirebaseService::Answer answer = FirebaseService::Answer::Available;
    std::string instanceId = "local-instance-0001";
    bool collection = false;
    bool crashCollection = false;
    bool fatal = false;
    int checks = 0;
    std::map<std::string, std::string> properties;
    ScriptedAnswer path{FirebaseService::kDefaultAnswerDelay};
};

State& S() {
    static State s;
    return s;
}

} // namespace

void FirebaseService::CheckAndFixDependencies(CheckCallback onDone) {
    Answer answer{};
    {
        std::lock_guard guard(S().lock);
        ++S().checks;
        answer = S().answer;
    }
    // The check has already been counted, so checkCount includes checks that get no answer. The
    // Never script applies to this check alone; the instance id still answers.
    if (answer == Answer::Never || !onDone) return;
    const DependencyStatus status = answer == Answer::Available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // The check always reports that it ran to its end. Unavailable dependencies show in the
    // status, not in the first argument.
    S().path.Send([onDone = std::move(onDone), status] { onDone(true, status); });
}

void FirebaseService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard guard(S().lock);
    S().collection = enabled;
}

bool FirebaseService::analyticsCollectionEnabled() {
    std::lock_guard guard(S().lock);
    return S().collection;
}

void FirebaseService::LogEvent(const std::string& name, const Parameters& params) {
    // An event logged while collection is off is lost, not queued for later. The getter takes and
    // frees the lock itself, so nothing is held while the sink is called.
    if (!analyticsCollectionEnabled()) return;
    AnalyticsParams logged;
    logged.reserve(params.size());
    // Each value keeps its own type on the way into the wider variant: a 64-bit 5 stays a 64-bit
    // integer and does not become a 32-bit one. The caller's order and repeated keys are kept too.
    for (const auto& [key, value] : params)
        logged.emplace_back(key, std::visit([](const auto& v) { return AnalyticsValue(v); }, value));
    AnalyticsSink::Send(name, logged, "firebase");
}

void FirebaseService::SetUserProperty(const std::string& name, const std::string& property) {
    std::lock_guard guard(S().lock);
    // Properties are stored whether or not collection is on, and a later value for the same name
    // replaces the earlier one.
    S().properties[name] = property;
}

std::map<std::string, std::string> FirebaseService::userProperties() {
    std::lock_guard guard(S().lock);
    return S().properties;
}

void FirebaseService::GetAnalyticsInstanceId(std::function<void(std::string)> onDone) {
    if (!onDone) return;
    std::string id;
    {
        std::lock_guard guard(S().lock);
        id = S().instanceId;
    }
    S().path.Send([onDone = std::move(onDone), id = std::move(id)] { onDone(id); });
}

void FirebaseService::SetCrashlyticsCollectionEnabled(bool enabled) {
    std::lock_guard guard(S().lock);
    S().crashCollection = enabled;
}
void FirebaseService::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    std::lock_guard guard(S().lock);
    S().fatal = fatal;
}
bool FirebaseService::crashCollectionEnabled() {
    std::lock_guard guard(S().lock);
    return S().crashCollection;
}
bool FirebaseService::uncaughtExceptionsFatal() {
    std::lock_guard guard(S().lock);
    return S().fatal;
}

void FirebaseService::SetAnswer(Answer answer) {
    std::lock_guard guard(S().lock);
    S().answer = answer;
}
void FirebaseService::SetDelivery(Delivery delivery) { S().path.SetDelivery(delivery); }
void FirebaseService::SetAnswerDelay(float seconds) { S().path.SetDelay(seconds); }
void FirebaseService::SetInstanceId(std::string id) {
    std::lock_guard guard(S().lock);
    S().instanceId = std::move(id);
}
int FirebaseService::checkCount() {
    std::lock_guard guard(S().lock);
    return S().checks;
}

void FirebaseService::WaitIdle() { S().path.WaitIdle(); }

void FirebaseService::ResetForTests() {
    S().path.Reset();
    std::lock_guard guard(S().lock);
    S().answer = Answer::Available;
    S().instanceId = "local-instance-0001";
    S().collection = false;
    S().crashCollection = false;
    S().fatal = false;
    S().checks = 0;
    S().properties.clear();
}

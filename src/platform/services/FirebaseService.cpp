#include "platform/services/FirebaseService.h"

#include "platform/engine/Engine.h"

#include <cmath>
#include <mutex>
#include <thread>

namespace {

struct State {
    std::mutex lock;
    FirebaseService::Answer answer = FirebaseService::Answer::Available;
    FirebaseService::Delivery delivery = FirebaseService::Delivery::EngineClock;
    float delay = FirebaseService::kDefaultAnswerDelay;
    std::string instanceId = "local-instance-0001";
    bool collection = false;
    bool crashCollection = false;
    bool fatal = false;
    int checks = 0;
    std::uint64_t generation = 0;
    std::map<std::string, std::string> properties;
    std::vector<std::thread> workers;

    ~State() {
        for (auto& t : workers)
            if (t.joinable()) t.join();
    }
};

State& S() {
    static State s;
    return s;
}

void Deliver(std::function<void()> call) {
    FirebaseService::Delivery delivery{};
    float delay = 0.f;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(S().lock);
        delivery = S().delivery;
        delay = S().delay;
        generation = S().generation;
        if (delivery == FirebaseService::Delivery::WorkerThread) {
            S().workers.emplace_back(std::move(call));
            return;
        }
    }
    Engine::CallAfter(delay, [call = std::move(call), generation] {
        {
            std::lock_guard guard(S().lock);
            if (S().generation != generation) return;
        }
        call();
    });
}

} // namespace

void FirebaseService::CheckAndFixDependencies(CheckCallback onDone) {
    Answer answer{};
    {
        std::lock_guard guard(S().lock);
        ++S().checks;
        answer = S().answer;
    }
    if (answer == Answer::Never || !onDone) return;
    const DependencyStatus status = answer == Answer::Available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    Deliver([onDone = std::move(onDone), status] { onDone(true, status); });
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
    if (!analyticsCollectionEnabled()) return;
    AnalyticsParams logged;
    logged.reserve(params.size());
    for (const auto& [key, value] : params)
        logged.emplace_back(key, std::visit([](const auto& v) { return AnalyticsValue(v); }, value));
    AnalyticsSink::Send(name, logged, "firebase");
}

void FirebaseService::SetUserProperty(const std::string& name, const std::string& property) {
    std::lock_guard guard(S().lock);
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
    Deliver([onDone = std::move(onDone), id = std::move(id)] { onDone(id); });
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
void FirebaseService::SetDelivery(Delivery delivery) {
    std::lock_guard guard(S().lock);
    S().delivery = delivery;
}
void FirebaseService::SetAnswerDelay(float seconds) {
    std::lock_guard guard(S().lock);
    S().delay = (std::isfinite(seconds) && seconds > 0.f) ? seconds : 0.f;
}
void FirebaseService::SetInstanceId(std::string id) {
    std::lock_guard guard(S().lock);
    S().instanceId = std::move(id);
}
int FirebaseService::checkCount() {
    std::lock_guard guard(S().lock);
    return S().checks;
}

void FirebaseService::WaitIdle() {
    std::vector<std::thread> workers;
    {
        std::lock_guard guard(S().lock);
        workers.swap(S().workers);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void FirebaseService::ResetForTests() {
    WaitIdle();
    std::lock_guard guard(S().lock);
    S().answer = Answer::Available;
    S().delivery = Delivery::EngineClock;
    S().delay = kDefaultAnswerDelay;
    S().instanceId = "local-instance-0001";
    S().collection = false;
    S().crashCollection = false;
    S().fatal = false;
    S().checks = 0;
    ++S().generation;
    S().properties.clear();
}

#include "platform/services/AnalyticsSink.h"

#include <mutex>

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<AnalyticsEvent>& Store() {
    static std::vector<AnalyticsEvent> events;
    return events;
}
} // namespace

void AnalyticsSink::Send(const std::string& name, const AnalyticsParams& params) {
    std::lock_guard guard(Lock());
    Store().push_back({name, params});
}

std::vector<AnalyticsEvent> AnalyticsSink::Events() {
    std::lock_guard guard(Lock());
    return Store();
}

void AnalyticsSink::Clear() {
    std::lock_guard guard(Lock());
    Store().clear();
}

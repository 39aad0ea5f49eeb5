#pragma once
// The stand-in of the analytics back end: keeps every event it receives, in order, so the game's
// events can be checked. Safe from any thread.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

class AnalyticsSink {
public:
    AnalyticsSink() = delete;
    static void Send(const std::string& name, const AnalyticsParams& params);
    static std::vector<AnalyticsEvent> Events();
    static void Clear();
};

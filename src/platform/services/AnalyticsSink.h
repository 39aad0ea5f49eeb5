#pragma once
// The stand-in of the analytics back end: keeps every event it receives, in order, so the game's
// events can be checked, and appends each as one JSON line to "analytics.jsonl" in the data
// folder (time in UTC milliseconds, sender, name, parameters in order with their types).
// Safe from any thread.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// monostate: a missing value.
using AnalyticsValue = std::variant<std::int32_t, std::int64_t, float, double, std::string, bool, std::monostate>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

class AnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    AnalyticsSink() = delete;
    static void Send(const std::string& name, const AnalyticsParams& params, const std::string& sender = "firebase");
    static std::vector<AnalyticsEvent> Events();
    static void Clear();
    // The type word a parameter carries in the file ("int32", "int64", "float", "double", "string", "bool", "null").
    static const char* TypeName(const AnalyticsValue& value);
};

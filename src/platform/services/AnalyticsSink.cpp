/*
 * Records each event in memory and also appends it as one line of JSON to a file in the persistent
 * data folder. Send does both under a single mutex, so the file's lines follow the order in which
 * events were stored. Events and Clear work on the memory list alone.
 */
#include "platform/services/AnalyticsSink.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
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

Json ValueJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, float>) return static_cast<double>(v);
            else return v;
        },
        value);
}

std::string Line(const AnalyticsEvent& e, const std::string& sender) {
    Json params = Json::array();
    for (const auto& [key, value] : e.params)
        params.push_back(Json{{"key", key}, {"type", AnalyticsSink::TypeName(value)}, {"value", ValueJson(value)}});
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
    Json line = Json::object();
    line["time"] = static_cast<std::int64_t>(ms);
    line["sender"] = sender;
    line["name"] = e.name;
    line["params"] = std::move(params);
    return JsonUtil::Write(line);
}

// Under the lock.
void Append(const AnalyticsEvent& e, const std::string& sender) {
    const std::string folder = Application::persistentDataPath();
    // With no data folder the event stays in memory only.
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Opened anew for each event, so the line is flushed and the file closed before Send returns.
    // Binary mode keeps the line ending a single byte on every platform.
    std::ofstream out(std::filesystem::path(folder) / AnalyticsSink::FileName, std::ios::app | std::ios::binary);
    if (!out) {
        // Warns once per process, not once per event; the flag needs no guard of its own because
        // the caller holds the lock.
        static bool warned = false;
        if (!warned) Log::Write(LogLevel::Warning, "AnalyticsSink: cannot append to " + folder + "/" + AnalyticsSink::FileName);
        warned = true;
        return;
    }
    out << Line(e, sender) << '\n';
}
} // namespace

const char* AnalyticsSink::TypeName(const AnalyticsValue& value) {
    // The order must match the alternatives of AnalyticsValue, since index() selects the entry: a
    // float has index 2. A new alternative needs a name at the same position.
    static constexpr const char* kNames[] = {"int32", "int64", "float", "double", "string", "bool", "null"};
    return kNames[value.index()];
}

void AnalyticsSink::Send(const std::string& name, const AnalyticsParams& params, const std::string& sender) {
    std::lock_guard guard(Lock());
    // Stored before the file is touched, so an event whose write fails can still be read through
    // Events. The sender goes into the file only.
    Store().push_back({name, params});
    Append(Store().back(), sender);
}

std::vector<AnalyticsEvent> AnalyticsSink::Events() {
    std::lock_guard guard(Lock());
    // Returns a copy, made while the lock is held, so callers can read it while other threads
    // send.
    return Store();
}

void AnalyticsSink::Clear() {
    std::lock_guard guard(Lock());
    Store().clear();
}

/*
 * Turns each message into one UTC-stamped line and sends it to standard error, to the open file if
 * there is one, and then to the listeners. One LogState, shared by the whole process, holds the
 * listeners, the file and the console level, and its mutex guards them all. Output happens under
 * that mutex, while listeners run on copies after it is released.
 */
#include "platform/lang/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Debug;
};

LogState& State() {
    static LogState* state = new LogState(); // never destroyed: logging may happen during static teardown
    return *state;
}

std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // Only the part below a second is kept, since tm stops at seconds: 1700000000123 ms leaves
    // 123, printed as .123.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<Listener> listeners;
    {
        // The time is read under the lock, so lines land in the file in the order their stamps
        // were taken.
        std::lock_guard lock(s.mutex);
        const std::string line = Timestamp() + " [" + LogLevelName(level) + "] " + std::string(message) + "\n";
        // Relies on LogLevel being declared from least to most severe. With the level at Warning,
        // an Info line skips standard error but still reaches the file and the listeners.
        if (level >= s.consoleLevel) {
            std::fputs(line.c_str(), stderr);
        }
        if (s.file.is_open()) {
            s.file << line;
            s.file.flush();
        }
        listeners.reserve(s.listeners.size());
        // The copies let a listener call AddListener or RemoveListener without deadlocking on the
        // non-recursive mutex. A listener removed by another thread after this point may still get
        // this message.
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    const std::string text(message);
    for (auto& l : listeners) {
        try {
            l(level, text);
        } catch (...) {
            // A faulty listener must not take the log down with it.
        }
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::ResetForTests() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
    if (s.file.is_open()) s.file.close();
    s.consoleLevel = LogLevel::Debug;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id, or one already removed, erases nothing.
    s.listeners.erase(id);
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file has to be closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    // The error_code overload keeps a failure here from throwing. If the file then cannot be
    // opened, is_open() stays false and Write skips it.
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::app);
}

void Log::CloseFile() { OpenFile({}); }

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

/*
 * Registers a listener with the platform log on construction and removes it on destruction,
 * keeping every line in between together with its level. The listener and the readers share one
 * mutex, and readers get copies, so a returned list stays valid while further lines arrive.
 */
#pragma once
// Collects the log lines written while it lives.
#include "platform/lang/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(level, line);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The listener captures this object's address and the destructor gives up its id, so a copy
    // would end one registration twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [l, text] : lines_)
            if (l == level) out.push_back(text);
        return out;
    }
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
    // Matches whole lines only: a text that is just part of a logged line counts as 0.
    int Count(LogLevel level, const std::string& text) const {
        const auto lines = Lines(level);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

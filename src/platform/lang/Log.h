#pragma once
// The engine's log: debug, info, warning and error lines, safe from any thread.
// Lines go to standard error, to a log file once one is opened, and to every listener.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);

    // Listeners are called on the writing thread, outside the log's lock.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Opens (appends to) a log file; an empty path closes it.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // Lines below this level are dropped from standard error (files and listeners get everything).
    static void SetConsoleLevel(LogLevel level);

    // Drops every listener, closes the file and shows every level again (tests).
    static void ResetForTests();
};

// The engine's logging facade as game code calls it.
struct Debug {
    static void Log(std::string_view message) { ::Log::Write(LogLevel::Debug, message); }
    static void LogInfo(std::string_view message) { ::Log::Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { ::Log::Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { ::Log::Write(LogLevel::Error, message); }
};

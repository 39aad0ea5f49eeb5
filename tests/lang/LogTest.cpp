/*
 * Checks that log lines reach listeners and the log file with exact text and in order, also when
 * several threads write or a listener misbehaves. The fixture registers one listener per test that
 * copies each line into a shared, mutex-guarded list, and the tests write through Debug or Log and
 * then compare that list. The log is global, so whatever a test adds to it has to be taken out
 * again.
 */
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The mutex guards lines while writers may be running. The tests read lines without it, which is
// sound only once every writing thread has been joined.
struct Captured {
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Limits the console only; listeners still receive Debug and Info lines.
        Log::SetConsoleLevel(LogLevel::Error); // keep the test output readable
        id_ = Log::AddListener([this](LogLevel level, const std::string& message) {
            std::lock_guard lock(captured_.mutex);
            captured_.lines.emplace_back(level, message);
        });
    }
    // The listener holds a pointer to the fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { Log::RemoveListener(id_); }

    Captured captured_;
    int id_ = 0;
};

TEST_F(LogTest, ListenersGetEveryLevelAndTheExactText) {
    Debug::Log("d");
    Debug::LogInfo("i");
    Debug::LogWarning("注册默认全局存档迁移失败: 磁盘已满");
    Debug::LogError("e");
    ASSERT_EQ(captured_.lines.size(), 4u);
    EXPECT_EQ(captured_.lines[0], std::make_pair(LogLevel::Debug, std::string("d")));
    EXPECT_EQ(captured_.lines[1], std::make_pair(LogLevel::Info, std::string("i")));
    EXPECT_EQ(captured_.lines[2],
              std::make_pair(LogLevel::Warning, std::string("注册默认全局存档迁移失败: 磁盘已满")));
    EXPECT_EQ(captured_.lines[3], std::make_pair(LogLevel::Error, std::string("e")));
    // TearDown removes the same id again, so RemoveListener has to tolerate one that is already
    // gone.
    Log::RemoveListener(id_);
    Debug::LogError("after removal");
    EXPECT_EQ(captured_.lines.size(), 4u);
}

TEST_F(LogTest, LinesFromSeveralThreadsAllArriveInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kLines = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Log::Write(LogLevel::Info, std::to_string(t) + ":" + std::to_string(i));
        });
    }
    // A listener joining and leaving while lines are written must not disturb the others.
    for (int i = 0; i < 50; ++i)
        Log::RemoveListener(Log::AddListener([](LogLevel, const std::string&) {}));
    // Joining comes before any look at the captured lines.
    for (auto& th : threads)
        th.join();

    std::map<int, int> next;
    ASSERT_EQ(captured_.lines.size(), static_cast<std::size_t>(kThreads * kLines));
    for (const auto& [level, text] : captured_.lines) {
        const auto colon = text.find(':');
        const int t = std::stoi(text.substr(0, colon));
        const int i = std::stoi(text.substr(colon + 1));
        // Threads may interleave freely, but each must show 0, 1, 2 and so on. A missing map entry
        // starts at 0, which is the first number expected.
        EXPECT_EQ(i, next[t]) << text;
        next[t] = i + 1;
    }
}

TEST_F(LogTest, AFaultyOrReentrantListenerDoesNotStopTheLog) {
    const int throwing =
        Log::AddListener([](LogLevel, const std::string&) { throw std::runtime_error("boom"); });
    std::atomic<bool> inside{false};
    // Declared ahead of the call so that the lambda can read its own id by reference once
    // AddListener has returned it.
    int selfRemoving = 0;
    selfRemoving = Log::AddListener([&](LogLevel, const std::string& m) {
        // exchange returns the old value, so only the first call goes on. The nested write below
        // may call this listener again, and that call returns here instead of recursing.
        if (inside.exchange(true)) return;
        Log::Write(LogLevel::Info, "from listener: " + m); // writing from a listener must not deadlock
        Log::RemoveListener(selfRemoving);
    });
    Debug::LogWarning("first");
    Debug::LogWarning("second");
    Log::RemoveListener(throwing);
    std::vector<std::string> texts;
    for (const auto& line : captured_.lines)
        texts.push_back(line.second);
    // "second" has no echo, because the listener acted once and then removed itself.
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "from listener: first", "second"}));
}

TEST_F(LogTest, LinesGoToTheLogFile) {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) /
        ("hatch_log_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run left behind. It also means the logs folder does not exist yet, so
    // OpenFile has to create it.
    std::filesystem::remove_all(dir);
    const auto file = dir / "logs" / "game.log";
    Log::OpenFile(file);
    Debug::LogWarning("存档 saved");
    // Closing comes before reading, so the line is no longer held in a buffer, and the next
    // warning must not reach the file.
    Log::CloseFile();
    Debug::LogWarning("not in the file");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[warning] 存档 saved\n"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("not in the file"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace

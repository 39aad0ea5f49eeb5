/*
 * Gives each test a freshly reset engine and a directory tree of its own, then lets the test push
 * frames by hand until asynchronous work has settled. SetUp resets the engine before it points
 * Resources and Application at the new directories and starts capturing log lines, so a fixture
 * that overrides SetUp has to call this one first. A test writes its input with Write, starts the
 * code under test and hands a condition to StepUntil, which makes the frames pass. The log
 * captured meanwhile is searched with the two count helpers.
 */
#pragma once
// Fixture for the asset, file and web tests: a scratch assets root (with its StreamingAssets
// folder) and persistent folder per test, a captured log, the Core component and a pool host.
#include "library/Core.h"
#include "library/LoaderCluster.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class PoolHost final : public MonoBehaviour {};

class AssetTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override {
        Engine::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "scratch" / (std::string(info->test_suite_name()) + "." + info->name());
        // A run that was killed never reached TearDown, so its files may still lie here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "StreamingAssets");
        std::filesystem::create_directories(dir / "data");
        Resources::SetRoot(dir / "assets");
        Application::SetPersistentDataPath((dir / "data").string());
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) { logged.push_back({level, line}); });
    }

    void TearDown() override {
        // The listener captures this and must be gone before the fixture is destroyed.
        Log::RemoveListener(listener_);
        Engine::Reset();
        Application::ResetForTests();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path streaming() const { return dir / "assets" / "StreamingAssets"; }
    std::filesystem::path data() const { return dir / "data"; }

    static void Write(const std::filesystem::path& file, const Bytes& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(const std::filesystem::path& file, const std::string& text) { Write(file, Bytes(text.begin(), text.end())); }
    static std::string Read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

    VorLabs::Core* SpawnCore() { return GameObject::Create("Core")->AddComponent<VorLabs::Core>(); }
    PoolHost* SpawnPoolHost() {
        PoolHost* host = GameObject::Create("PreloadInit")->AddComponent<PoolHost>();
        VorLabs::LoaderCluster::inst().Init(host, {}, {});
        return host;
    }

    // Runs frames until the condition holds; false when it did not within a few seconds.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 1000000) {
        // The limit is wall-clock time, checked between frames; a Step that blocks is not
        // interrupted.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < maxFrames && !done(); ++i) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(0.016f);
        }
        // Asked once more because the last permitted frame may have fulfilled the condition.
        return done();
    }

    int CountLogged(LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& [l, line] : logged)
            if (l == level && line == text) ++n;
        return n;
    }
    int CountLoggedAtLeast(LogLevel level) const {
        int n = 0;
        // Relies on LogLevel values rising with severity.
        for (const auto& [l, line] : logged)
            if (l >= level) ++n;
        return n;
    }

    std::filesystem::path dir;
    std::vector<std::pair<LogLevel, std::string>> logged;

private:
    int listener_ = 0;
};

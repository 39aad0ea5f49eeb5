#pragma once
// Boots the first scene headless in a fresh data folder, with the save writer run inline and the
// consent answer under the test's control (on the engine's clock unless a test holds it back).
#include "core/runtime/CodePipeline.h"
#include "core/save/SaveManager.h"
#include "core/startup/GameProcedure.h"
#include "framework/ProcedureBase.h"
#include "framework/ProcedureMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/services/ConsentService.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace boottest {

constexpr float kFrame = 1.f / 60.f;

class LogLines {
public:
    LogLines() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(level, line);
        });
    }
    ~LogLines() { Log::RemoveListener(id_); }
    int Count(LogLevel level, const std::string& text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), std::make_pair(level, text)));
    }
    std::vector<std::string> Of(LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [l, t] : lines_)
            if (l == level) out.push_back(t);
        return out;
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("hatch_boot_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Application::SetPersistentDataPath(dataDir.string());
        SaveManager::SetSavePath(dataDir / "Save");
        SaveManager::SetWorkerRunner([](std::function<void()> task) { task(); });
        // The game's UTC clock follows the frames from a fixed moment, so every run is the same.
        Time::SetUtcClock(Time::FrameUtcClock(std::chrono::sys_days{std::chrono::year{2030} / 3 / 4} +
                                              std::chrono::hours{9}));
    }
    void TearDown() override {
        ConsentService::ReleaseHeld();
        ConsentService::WaitIdle();
        Time::SetUtcClock({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void LoadFirstScene() { SceneManager::LoadScene("Launch"); }
    // The first scene booted into the running game, a frame on; the HUD it shows.
    GameMainWindow* StartGame() {
        LoadFirstScene();
        EXPECT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
        Frame();
        return GameMainWindow::inst;
    }
    void Frame(float dt = kFrame) { Engine::Step(dt); }
    // One frame, after every consent answer started so far has reached the pipeline.
    void FrameAfterConsent(float dt = kFrame) {
        ConsentService::WaitIdle();
        Frame(dt);
    }
    void ReleaseConsent() {
        ConsentService::ReleaseHeld();
        ConsentService::WaitIdle();
    }

    // The current procedure; none before the machine exists.
    static Framework::ProcedureBase* Procedure() {
        Framework::ProcedureMgr& procedures = Framework::ProcedureMgr::inst();
        return procedures.ProcedureFSM() ? procedures.CurrentProcedure() : nullptr;
    }
    template <class T> static bool Current() { return dynamic_cast<T*>(Procedure()) != nullptr; }
    static bool NoProcedure() { return Procedure() == nullptr; }

    // Frames until the predicate holds (true) or the cap runs out (false).
    template <class P> bool RunUntil(P pred, int maxFrames = 600, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            FrameAfterConsent(dt);
        }
        return pred();
    }

    bool SaveFileExists(const std::string& key) const {
        return std::filesystem::exists(dataDir / "Save" / (key + ".json"));
    }

    std::filesystem::path dataDir;
};

} // namespace boottest

/*
 * Gives each test a reset engine, an empty scratch folder of its own and a list of the warnings
 * and errors logged while it runs. SetUp points the static services at these, and TearDown
 * detaches the listener before it resets the engine and deletes the folder. Tests read the shipped
 * assets root until WriteAsset or UseScratchAssets switches to the scratch one, and the counting
 * helpers then search the captured lines.
 */
#pragma once
// Fixture for the audio, effect, language and screen tests: a fresh engine, a scratch data folder
// (preferences) and a scratch assets root, the device stand-ins back at their defaults, and the
// log lines of warning level and above.
#include "core/startup/UiToolkitBridge.h"
#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name form the folder name, so different tests running at the same time in
        // separate processes do not delete each other's files.
        dir = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "media" / (std::string(info->test_suite_name()) + "." + info->name());
        // Clears what an interrupted earlier run may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "assets");
        Application::SetPersistentDataPath((dir / "data").string());
        PlayerPrefs::DeleteAll();
        Resources::SetRoot(HATCH_ASSETS_DIR);
        DeviceInfo::ResetForTests();
        NativeBridge::ResetForTests();
        UiToolkitBridge::ResetForTests();
        Screen::ResetForTests();
        // Added last, so lines logged by the resets above are not captured. It holds this, so it
        // must be removed before the fixture is destroyed.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.emplace_back(level, line);
        });
    }

    void TearDown() override {
        Log::RemoveListener(listener_);
        Engine::Reset();
        Application::ResetForTests();
        std::filesystem::remove_all(dir);
    }

    // Makes the scratch folder the assets root and writes a file under it.
    void WriteAsset(const std::string& relative, const std::string& text) {
        Resources::SetRoot(dir / "assets");
        const auto file = dir / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Binary mode keeps line endings as given.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    void UseScratchAssets() { Resources::SetRoot(dir / "assets"); }

    int Count(LogLevel level, const std::string& line) const {
        // Counts exact matches of level and whole line; LoggedContaining accepts a part of the
        // line.
        return static_cast<int>(std::count(logged.begin(), logged.end(), std::make_pair(level, line)));
    }
    int CountAt(LogLevel level) const {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [level](const auto& l) { return l.first == level; }));
    }
    bool LoggedContaining(LogLevel level, const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const auto& l) { return l.first == level && l.second.find(part) != std::string::npos; });
    }

    std::filesystem::path dir;
    std::vector<std::pair<LogLevel, std::string>> logged;

private:
    int listener_ = 0;
};

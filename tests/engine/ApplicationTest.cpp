/*
 * Checks the process-wide settings of the engine through its static calls: which folder holds
 * saved data, where assets lie, which notices go out and what the start-up values are. The tests
 * use no fixture, so nothing puts the static state back between them, and a value set in one stays
 * set for whatever runs later in the same process. The data folder test works by rewriting
 * environment variables and then asking for the path. The notice test hangs listeners on the
 * static events and compares what they recorded.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The process id keeps two runs of the same test at the same time out of each other's folder. Must
// be called from inside a running test, since gtest has no current test info outside one.
fs::path TestRoot() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::path(HATCH_TEST_BINARY_DIR) / "tmp" /
           (std::string("app_") + info->name() + "_" + std::to_string(::getpid()));
}

struct DataFolderCase {
    const char* name;
    const char* override;
    const char* dataDirEnv;
    const char* xdgEnv;      // "<root>" stands for the test's root folder
    const char* expected;    // relative to the test's root folder
};

// Null removes the variable, while an empty text sets it to nothing; the table has a case for
// each, so the two must stay apart.
void SetOrUnset(const char* var, const char* value, const fs::path& root) {
    if (value == nullptr) {
        ::unsetenv(var);
        return;
    }
    std::string v = value;
    // Only a leading "<root>" is replaced, and 6 is its length: "<root>/xdg" becomes the root path
    // plus "/xdg", while "relative/xdg" goes through unchanged.
    if (v.rfind("<root>", 0) == 0) v = root.string() + v.substr(6);
    ::setenv(var, v.c_str(), 1);
}

TEST(Application, DataFolderIsChosenByOverrideThenEnvironmentThenXdgThenHome) {
    const fs::path root = TestRoot();
    const DataFolderCase cases[] = {
        {"override wins", "<root>/flag", "<root>/env", "<root>/xdg", "flag"},
        {"env over xdg", nullptr, "<root>/env", "<root>/xdg", "env"},
        {"xdg", nullptr, nullptr, "<root>/xdg", "xdg/hatchworks"},
        {"relative xdg is ignored", nullptr, nullptr, "relative/xdg", "home/.local/share/hatchworks"},
        {"empty xdg is ignored", nullptr, nullptr, "", "home/.local/share/hatchworks"},
        {"home", nullptr, nullptr, nullptr, "home/.local/share/hatchworks"},
    };
    ::setenv("HOME", (root / "home").c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiped before each case so that the directory check below can only pass if this case's
        // call made the folder.
        fs::remove_all(root);
        SetOrUnset("HATCHWORKS_DATA_DIR", c.dataDirEnv, root);
        SetOrUnset("XDG_DATA_HOME", c.xdgEnv, root);
        std::string override = c.override != nullptr ? c.override : "";
        // Cuts six characters without looking, so an override in the table has to begin with
        // "<root>".
        if (!override.empty()) override = root.string() + override.substr(6);
        // Called for every case, also those without an override, because the setting is static and
        // the first case's folder would otherwise still win.
        Application::SetPersistentDataPath(override);

        const fs::path expected = root / c.expected;
        // This call has to come before the directory check, as asking for the path is what creates
        // the folder.
        EXPECT_EQ(Application::persistentDataPath(), expected.string());
        EXPECT_TRUE(fs::is_directory(expected)) << "the folder is made when first asked for";
    }
    fs::remove_all(root);
}

TEST(Application, StreamingAssetsLieUnderTheAssetsFolder) {
    Application::SetDataPath("/opt/hatch/assets");
    EXPECT_EQ(Application::dataPath(), "/opt/hatch/assets");
    EXPECT_EQ(Resources::root(), fs::path("/opt/hatch/assets")) << "one assets folder for the whole engine";
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/hatch/assets/StreamingAssets");
}

TEST(Application, NoticesFireOnChangeOnlyAndAFailingListenerDoesNotStopTheOthers) {
    std::vector<std::string> seen;
    std::vector<std::string> errors;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // Registered ahead of the recording listener, so its exception is thrown before the other one
    // has had its turn.
    Application::pauseChanged += [](bool) { throw InvalidOperationException("listener broke"); };
    Application::pauseChanged += [&](bool p) { seen.push_back(p ? "pause" : "resume"); };
    Application::focusChanged += [&](bool f) { seen.push_back(f ? "focus" : "blur"); };
    Application::quitting += [&] { seen.push_back("quit"); };

    Application::SetFocus(true); // already focused
    Application::SetFocus(false);
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_TRUE(Application::isPlaying());
    Application::RunQuitting();
    // A second call must not send the notice again: the expected list holds a single "quit".
    Application::RunQuitting();

    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    // The throwing listener runs once for the pause and once for the resume; the repeated
    // SetPaused(true) changes nothing and adds no error.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_TRUE(Application::quitRequested());
    listener.Remove();
}

TEST(Application, StartUpSettingsAndTheirDefaults) {
    EXPECT_EQ(Application::productName(), "Hatchworks");
    EXPECT_EQ(Application::version(), HATCH_PROJECT_VERSION);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // Zero is not kept as a rate but reads back as -1, the same as the default.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);

    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    // Set smaller than the full 1080 by 1920 screen, so the reset to the whole 720 by 1280 can be
    // told apart from an area that was never changed.
    Screen::SetSafeArea(Rect{0.f, 80.f, 1080.f, 1760.f});
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.f, 0.f, 720.f, 1280.f})) << "a new size resets the safe area";
}

} // namespace

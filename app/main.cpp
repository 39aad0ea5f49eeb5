// hatchworks: the game's executable. It opens a window when a display answers (else, or with
// --headless, it runs without one), loads the first scene and runs frames paced to the target
// frame rate or as fast as it can, until a frame count, the window closing, Application::Quit or
// SIGINT/SIGTERM; then it runs the quit notices and saves the preferences.
#include "FrontEnd.h"
#include "RunSetup.h"
#include "StartupChecks.h"

#include "config/ConfigManager.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/lang/Log.h"
#include "platform/ui/Dump.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// The scene the game starts in, and the one it plays in.
constexpr const char* kFirstScene = "Launch";
constexpr const char* kGameScene = "Game";
// A frame that took longer than this (a stop in a debugger, a suspended process) counts as this long.
constexpr float kMaxFrameSeconds = 1.f / 3.f;

std::atomic<bool> g_stopSignal{false};

extern "C" void OnStopSignal(int) { g_stopSignal.store(true); }

void InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

float FrameSeconds() {
    const int fps = Application::targetFrameRate();
    return 1.f / static_cast<float>(fps > 0 ? fps : Application::DefaultFrameRate);
}

struct Options {
    bool headless = false;
    bool fast = false;
    std::int64_t frames = 0; // 0: until stopped
    std::string dataDir;
    std::string assetsDir;
    std::int64_t seed = -1; // -1: none given
    bool dumpUi = false;
    std::string windowSize = "540x960";
    std::string screenshot;
};

// "WIDTHxHEIGHT" in pixels, each 64..8192; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// Runs frames until the count, a quit request or a stop signal; returns the frames run.
std::int64_t RunFrames(const Options& options) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frame = 0;
    auto last = Clock::now();
    auto next = last;
    while ((options.frames <= 0 || frame < options.frames) && !g_stopSignal.load() && !Application::quitRequested()) {
        float dt = FrameSeconds();
        if (!options.fast) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(dt));
            const auto now = Clock::now();
            if (next > now) std::this_thread::sleep_until(next);
            else if (now - next > std::chrono::seconds(1)) next = now; // far behind: stop catching up
            const auto woke = Clock::now();
            dt = std::min(std::chrono::duration<float>(woke - last).count(), kMaxFrameSeconds);
            last = woke;
        }
        // A fast game second passes in microseconds, far quicker than the save worker writes:
        // wait for the last pass, so the next one (due a game second later) is never refused.
        if (options.fast && SaveManager::IsSaving()) SaveManager::WaitForSave();
        Engine::Step(dt);
        ++frame;
    }
    return frame;
}

void Shutdown() {
    Application::RunQuitting();
    runsetup::RecordClockStop();
    PlayerPrefs::Save();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hatchworks, an idle egg factory"};
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window (also the case when no display answers)");
    app.add_option("--window-size", options.windowSize, "The window's size in pixels, WIDTHxHEIGHT (default 540x960)");
    app.add_option("--screenshot", options.screenshot, "After the frames, save the window's last frame to this PNG file");
    app.add_flag("--fast", options.fast, "Run frames as fast as possible, each a whole target frame long");
    std::optional<std::string> framesText;
    // Read as text: the frame count gets its own message, whatever the parser of the flags says.
    app.add_option("--frames", framesText, "Stop after this many frames (default: run until SIGINT/SIGTERM)")
        ->type_name("N")
        ->expected(0, 1);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for saves, preferences and the log (default: $HATCHWORKS_DATA_DIR, "
                   "$XDG_DATA_HOME/hatchworks or ~/.local/share/hatchworks)");
    app.add_option("--assets", options.assetsDir, "Folder of the game's assets (default: the build's assets folder)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed,
                   "Seed of the game's random draws (default: fixed for --fast or --frames runs, else from the device)")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{UINT32_MAX}));
    app.add_flag("--dump-ui", options.dumpUi, "After the frames, print the visible UI tree to standard output");
    CLI11_PARSE(app, argc, argv);
    if (app.count("--frames") > 0) {
        // A value that is the next flag is a missing value, not a bad count.
        const std::string text = framesText.value_or("");
        const bool missing = text.empty() || (text.size() > 2 && text.compare(0, 2, "--") == 0);
        if (const auto fault = startup::ParseFrames(missing ? std::string_view() : std::string_view(text), options.frames)) {
            std::fprintf(stderr, "hatchworks: %s\n", fault->c_str());
            return 2;
        }
    }

    frontend::WindowOptions windowOptions;
    if (!ParseSize(options.windowSize, windowOptions.width, windowOptions.height)) {
        std::fputs("hatchworks: --window-size wants WIDTHxHEIGHT, each 64 to 8192 pixels\n", stderr);
        return 2;
    }

    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (!options.assetsDir.empty()) Application::SetDataPath(options.assetsDir);
    const std::string dataDir = Application::persistentDataPath();
    // A session that could never be saved is not started.
    if (const auto fault = startup::CheckDataFolder(dataDir)) {
        Debug::LogError(*fault + "; the game cannot save there and stops");
        return 1;
    }
    Log::OpenFile(std::filesystem::path(dataDir) / "hatchworks.log");
    Debug::LogInfo(Application::productName() + " " + Application::version() + " starting; data folder " + dataDir +
                   ", assets " + Application::dataPath());
    // A broken install is one clear error and a stop, not an error a frame from whoever first
    // needs the tables or the game scene.
    std::optional<std::string> installFault;
    if (const auto fault = cfg::ConfigManager::CheckAtStartup())
        installFault = "The design tables cannot be loaded: " + *fault;
    else if (const auto sceneFault = SceneManager::ReadAhead(kGameScene))
        installFault = std::string("The game scene \"") + kGameScene + "\" cannot be loaded: " + *sceneFault;
    if (installFault) {
        Debug::LogError(*installFault + "; the install under " + Application::dataPath() + " is damaged, stopping");
        Log::CloseFile();
        return 1;
    }
    // A fast run's game seconds last microseconds: its UTC clock follows the frames instead.
    runsetup::StartClock(options.fast);
    runsetup::StartRandom(options.seed >= 0 ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(options.seed))
                                            : std::nullopt,
                          options.fast || options.frames > 0);

    std::unique_ptr<frontmodule::FrontEnd> window;
    if (!options.headless && !frontmodule::DisplayNamed()) {
        Debug::LogInfo("No display answers: running without a window");
    } else if (!options.headless && (window = frontmodule::LoadFrontEnd())) {
        if (!window->DisplayAvailable()) Debug::LogInfo("No display answers: running without a window");
        else if (!window->Open(windowOptions)) Debug::LogWarning("The window could not be opened: running without one");
        if (window->isOpen()) Engine::SetFrontEnd([&window] { window->Frame(); });
    }
    const bool windowOpen = window && window->isOpen();
    if (!options.screenshot.empty() && !windowOpen) Debug::LogWarning("No window, so no screenshot");

    InstallSignalHandlers();
    int exitCode = 0;
    try {
        SceneManager::LoadScene(kFirstScene);
        if (!SceneManager::GetSceneByName(kFirstScene).IsValid()) {
            Debug::LogError(std::string("The first scene \"") + kFirstScene + "\" could not be loaded from " +
                            Application::dataPath());
            Shutdown();
            Log::CloseFile();
            return 1;
        }
        const std::int64_t frames = RunFrames(options);
        Debug::LogInfo("Stopping after " + std::to_string(frames) + " frames" +
                       (g_stopSignal.load() ? " (signal)" : Application::quitRequested() ? " (quit)" : ""));
        if (options.dumpUi) std::fputs(UIKit::DumpVisibleTree().c_str(), stdout);
        if (!options.screenshot.empty() && windowOpen && !window->SaveScreenshot(options.screenshot)) exitCode = 1;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Fatal: ") + e.what());
        exitCode = 1;
    }
    Shutdown();
    Engine::SetFrontEnd({});
    if (window) window->Close();
    Debug::LogInfo("Bye");
    Log::CloseFile();
    return exitCode;
}

// hatchworks: the game's executable. With --headless it loads the first scene and runs frames
// without a window, paced to the target frame rate or as fast as it can, until a frame count,
// Application::Quit or SIGINT/SIGTERM; then it runs the quit notices and saves the preferences.
#include "RunSetup.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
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
#include <optional>
#include <string>
#include <thread>

namespace {

// The scene the game starts in.
constexpr const char* kFirstScene = "Launch";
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
};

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
    app.add_flag("--headless", options.headless, "Run without a window (the only front end of this build)");
    app.add_flag("--fast", options.fast, "Run frames as fast as possible, each a whole target frame long");
    app.add_option("--frames", options.frames, "Stop after this many frames (default: run until SIGINT/SIGTERM)")
        ->check(CLI::NonNegativeNumber);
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

    if (!options.headless) {
        std::fputs("hatchworks: this build has no window front end; run it with --headless\n", stderr);
        return 2;
    }

    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (!options.assetsDir.empty()) Application::SetDataPath(options.assetsDir);
    const std::string dataDir = Application::persistentDataPath();
    Log::OpenFile(std::filesystem::path(dataDir) / "hatchworks.log");
    Debug::LogInfo(Application::productName() + " " + Application::version() + " starting; data folder " + dataDir +
                   ", assets " + Application::dataPath());
    // A fast run's game seconds last microseconds: its UTC clock follows the frames instead.
    runsetup::StartClock(options.fast);
    runsetup::StartRandom(options.seed >= 0 ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(options.seed))
                                            : std::nullopt,
                          options.fast || options.frames > 0);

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
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Fatal: ") + e.what());
        exitCode = 1;
    }
    Shutdown();
    Debug::LogInfo("Bye");
    Log::CloseFile();
    return exitCode;
}

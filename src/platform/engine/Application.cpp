/*
 * Keeps the process-wide settings and run state behind the static Application calls in one
 * AppState, which State() hands out. The data folder is worked out on the first request and cached
 * until the override changes, while the asset folder is not stored here but passed through to
 * Resources. Focus, pause and shutdown changes go through Raise, which calls the listeners
 * directly on the caller's thread. The mutex guards only the two folder strings; the other fields
 * are plain values and must stay on the main thread.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

// Set by the build from the project version, so the two can't drift apart.
#ifndef HATCH_VERSION
#error "HATCH_VERSION must be defined by the build"
#endif

namespace fs = std::filesystem;

namespace {

struct AppState {
    std::mutex mutex;
    std::string dataDirOverride;
    std::string resolvedDataDir; // empty until first asked
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitRan = false;
};

// Built on first use, so a static initialiser in another source can call Application without
// depending on the order in which statics are set up.
AppState& State() {
    static AppState state;
    return state;
}

// An unset variable and one set to nothing both come back empty, so callers have a single case to
// test.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

// The password entry serves processes started without HOME. Its text is copied into the returned
// string at once, because getpwuid may reuse its buffer on the next call.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return {};
}

// The first source that yields a path wins. The override and HATCHWORKS_DATA_DIR are taken exactly
// as given, with no subfolder added; the others get one, so with only HOME=/home/u set the result
// is /home/u/.local/share/hatchworks.
std::string ResolveDataDir(const std::string& override) {
    if (!override.empty()) return override;
    if (std::string env = Env("HATCHWORKS_DATA_DIR"); !env.empty()) return env;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "hatchworks").string();
    if (std::string home = HomeFolder(); !home.empty())
        return (fs::path(home) / ".local" / "share" / "hatchworks").string();
    // Last resort when no home folder is known: the result then depends on the working directory
    // at the time of the call.
    return (fs::current_path() / "hatchworks-data").string();
}

// Runs every listener; one that throws is logged and does not stop the others.
template <class... A>
void Raise(const Action<A...>& notice, const char* what, A... args) {
    const auto snapshot = notice.Snapshot();
    if (!snapshot) return;
    // The same args go to each listener in turn, so they are passed as plain lvalues; forwarding
    // them could leave a moved-from value for the second listener.
    for (const auto& entry : *snapshot) {
        try {
            (*entry.fn)(args...);
        } catch (const std::exception& e) {
            Debug::LogError(std::string(what) + " listener failed: " + e.what());
        } catch (...) {
            Debug::LogError(std::string(what) + " listener failed");
        }
    }
}

} // namespace

// Returns a copy, because another thread may clear the cached string as soon as the lock is
// released.
std::string Application::persistentDataPath() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.resolvedDataDir.empty()) {
        s.resolvedDataDir = ResolveDataDir(s.dataDirOverride);
        // With an error_code a failed creation is reported instead of thrown. The path stays
        // cached and is still returned, so creation is not tried again until the cache is cleared.
        std::error_code ec;
        fs::create_directories(s.resolvedDataDir, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + s.resolvedDataDir + ": " + ec.message());
    }
    return s.resolvedDataDir;
}

void Application::SetPersistentDataPath(const std::string& path) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataDirOverride = path;
    // Dropping the cached path makes the next persistentDataPath call resolve again and create the
    // folder; nothing touches the disk here.
    s.resolvedDataDir.clear();
}

std::string Application::dataPath() { return Resources::root().string(); }

void Application::SetDataPath(const std::string& path) { Resources::SetRoot(path); }

std::string Application::streamingAssetsPath() { return (fs::path(dataPath()) / "StreamingAssets").string(); }

const std::string& Application::version() {
    static const std::string v = HATCH_VERSION;
    return v;
}

const std::string& Application::productName() {
    static const std::string name = "Hatchworks";
    return name;
}

int Application::targetFrameRate() { return State().targetFrameRate; }

// Zero and negative rates fold into the single "default" value: 0 and -30 both store -1, while 30
// stays 30.
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps <= 0 ? -1 : fps; }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform p) { State().platform = p; }
bool Application::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Still true after Quit and while the quitting listeners run; it turns false once RunQuitting has
// been through all of them.
bool Application::isPlaying() { return !State().quitRan; }
bool Application::isFocused() { return State().focused; }
bool Application::isPaused() { return State().paused; }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { State().reachability = r; }

void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

void Application::SetFocus(bool hasFocus) {
    AppState& s = State();
    if (s.focused == hasFocus) return;
    // Stored before the notice goes out, so a listener that asks isFocused gets the new value.
    // SetPaused keeps the same order.
    s.focused = hasFocus;
    Raise(focusChanged, "Focus", hasFocus);
}

void Application::SetPaused(bool paused) {
    AppState& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    Raise(pauseChanged, "Pause", paused);
}

void Application::RunQuitting() {
    AppState& s = State();
    if (s.quitRan) return;
    // Covers a host that shuts down without a Quit call: listeners see quitRequested as true
    // either way.
    s.quitRequested = true;
    Raise(quitting, "Quitting");
    s.quitRan = true;
}

void Application::ResetForTests() {
    AppState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.dataDirOverride.clear();
        s.resolvedDataDir.clear();
    }
    s.targetFrameRate = -1;
    s.platform = RuntimePlatform::LinuxPlayer;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.focused = true;
    s.paused = false;
    s.quitRequested = false;
    s.quitRan = false;
    // The notices are static members outside AppState, so they are emptied separately; otherwise
    // listeners from one test would be called in the next.
    quitting.Clear();
    focusChanged.Clear();
    pauseChanged.Clear();
}

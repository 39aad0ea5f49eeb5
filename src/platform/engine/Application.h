#pragma once
// The running application as game code sees it: its folders, version and name, frame-rate
// target, platform, network state and the quit / pause / focus notices.
// The host (app/ or a test) drives the notices; game code only listens and asks.
// persistentDataPath and its setter are safe from any thread; the rest is main-thread state.
#include "platform/lang/Delegate.h"

#include <string>

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Numbers as the analytics layer reports them: 0 none, 1 mobile data, 2 local network.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
public:
    // The writable folder for saves, preferences and the log. Resolved once, in this order:
    // SetPersistentDataPath (the --data-dir flag, tests), $HATCHWORKS_DATA_DIR,
    // $XDG_DATA_HOME/hatchworks, ~/.local/share/hatchworks. The folder is created when resolved.
    static std::string persistentDataPath();
    // An empty path forgets the override and resolves again from the environment.
    static void SetPersistentDataPath(const std::string& path);

    // The folder the game's assets ship in: the resource root (Resources::SetRoot, the --assets
    // flag). Streaming assets are "StreamingAssets" under it.
    static std::string dataPath();
    static void SetDataPath(const std::string& path);
    static std::string streamingAssetsPath();

    static const std::string& version();
    static const std::string& productName();

    // -1 means "the platform's default"; the headless loop then paces to DefaultFrameRate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static constexpr int DefaultFrameRate = 60;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p); // lets tests take a platform's branch
    static bool isMobilePlatform();

    static bool isPlaying();
    static bool isFocused();
    static bool isPaused();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // Asks the host to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Notices game code listens to. `quitting` runs once, when the host shuts down.
    static inline Action<> quitting;
    static inline Action<bool> focusChanged; // true: focus gained
    static inline Action<bool> pauseChanged; // true: went to the background

    // Called by the host. Each notice fires only on a change; a failing listener is logged
    // and the others still run.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool paused);
    static void RunQuitting();

    // Back to the start-up state (folders, settings, listeners), for tests.
    static void ResetForTests();
};

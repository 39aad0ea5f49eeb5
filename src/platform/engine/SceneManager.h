#pragma once
// Scenes are data: assets/Scenes/<name>.json lists the root objects, each with its pose, children
// and components with their serialised fields (see Resources.h for the object format).
//
// LoadScene(name) loads at once when called outside a frame, and at the end of the current frame
// when called from game code during one. LoadSceneAsync reads the scene over a few frames with
// progress from 0 to 0.9, then (if allowSceneActivation) activates it: progress 1, isDone, completed.
// Activating in single mode destroys the objects of every loaded scene except the persistent ones,
// raises sceneUnloaded for each, then wakes the new scene's objects (all wakes before any start) and
// raises sceneLoaded.
#include "platform/engine/Scene.h"
#include "platform/lang/Delegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Raised once, after the scene has been activated and sceneLoaded raised.
    Action<AsyncOperation*> completed;

private:
    friend class World;
    float progress_ = 0.f;
    bool done_ = false;
    bool allowActivation_ = true;
};

class SceneManager {
public:
    // A missing or broken scene file is logged and nothing changes.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (and an error line) when the scene file is missing.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    // Reads and checks Scenes/<name>.json ahead of its load (the start-up check) and keeps what it
    // read for the next load of that name, so the file is read and parsed once. Says what is wrong
    // with the file, if anything; nothing is kept then.
    static std::optional<std::string> ReadAhead(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // An invalid Scene when no loaded scene has the name.
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();

    static Action<Scene, LoadSceneMode> sceneLoaded;
    static Action<Scene> sceneUnloaded;
};

#pragma once
// The library's own main-thread queue, as a persistent component singleton: any thread enqueues
// a parameterless callback; the instance runs the queue every frame in arrival order, spending at
// most PROCESS_DUR_SEC of real time on it. Callbacks wait while there is no instance.
#include "library/MainThreadQueue.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"

#include <functional>
#include <mutex>

namespace VorLabs {

class VorExectionQueue : public SingletonMonoBase<VorExectionQueue> {
public:
    using Callback = std::function<void()>;
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    // Safe from any thread.
    static void Enqueue(Callback callback);
    static bool isMainThread();

    void Awake() override;
    void Update() override;

    // Drops every queued callback (tests).
    static void ResetForTests();

private:
    static MainThreadQueue& Queue();
};

// A thin component over the main-thread dispatcher (the library's execution queue, made when
// the scene has none). Work enqueued before its start step, or after it is gone, is dropped.
class VorMainThreadDispatcher : public MonoBehaviour {
public:
    using Callback = std::function<void()>;
    using Dispatcher = std::function<void(Callback)>;

    static VorMainThreadDispatcher* inst() { return _inst.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Safe from any thread: runs the callback on the main thread (an empty one is skipped there).
    void Enqueue(Callback callback);

private:
    static inline Ref<VorMainThreadDispatcher> _inst;
    std::mutex _lock; // guards _mainDispatcher against callers on other threads
    Dispatcher _mainDispatcher;
};

} // namespace VorLabs

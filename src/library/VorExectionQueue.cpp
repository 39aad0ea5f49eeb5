/*
 * Collects callbacks in one shared queue that the singleton component pumps each frame.
 * VorMainThreadDispatcher forwards to the same queue through a function that Start sets and
 * OnDestroy clears.
 */
#include "library/VorExectionQueue.h"

#include "platform/engine/GameObject.h"

HATCH_REGISTER_COMPONENT(VorLabs::VorExectionQueue);
HATCH_REGISTER_COMPONENT(VorLabs::VorMainThreadDispatcher);

namespace VorLabs {

MainThreadQueue& VorExectionQueue::Queue() {
    // Built on first use and independent of any instance, so callbacks can be queued before the
    // component exists.
    static MainThreadQueue queue("VorExectionQueue", PROCESS_DUR_SEC);
    return queue;
}

void VorExectionQueue::Enqueue(Callback callback) {
    Queue().Push(std::move(callback));
}

bool VorExectionQueue::isMainThread() {
    return Queue().IsMainThread();
}

void VorExectionQueue::Awake() {
    _isHegemony = true;
    SingletonMonoBase::Awake();
    // The thread that runs Awake is recorded as the main thread.
    Queue().SetMainThreadId(MainThreadQueue::CurrentManagedThreadId());
}

void VorExectionQueue::Update() {
    if (inst() != this) return; // a copy on its way out
    Queue().Pump([] { return MainThreadQueue::RealSeconds(); });
}

void VorExectionQueue::ResetForTests() {
    Queue().Clear();
}

void VorMainThreadDispatcher::Awake() {
    _inst = this;
}

void VorMainThreadDispatcher::Start() {
    if (VorExectionQueue::inst() == nullptr)
        GameObject::Create("VorExectionQueue")->AddComponent<VorExectionQueue>();
    std::lock_guard lock(_lock);
    _mainDispatcher = &VorExectionQueue::Enqueue;
}

void VorMainThreadDispatcher::OnDestroy() {
    std::lock_guard lock(_lock);
    _mainDispatcher = nullptr;
}

void VorMainThreadDispatcher::Enqueue(Callback callback) {
    // Held across the test and the call, so OnDestroy cannot clear the function in between.
    std::lock_guard lock(_lock);
    if (!_mainDispatcher) return;
    _mainDispatcher([callback = std::move(callback)] {
        if (callback) callback();
    });
}

} // namespace VorLabs

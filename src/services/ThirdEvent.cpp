/*
 * Keeps one combined listener per event type and hands sent events over to the main thread, where
 * they are looked up and invoked.
 */
#include "services/ThirdEvent.h"

#include "services/ThirdThread.h"

void ThirdEvent::AddListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
    auto it = list.find(eventType);
    if (it == list.end()) {
        list.emplace(eventType, listener);
        return;
    }
    // Removing first keeps an equal listener from being called twice per event.
    it->second -= listener;
    it->second += listener;
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
    auto it = list.find(eventType);
    if (it == list.end()) return;
    it->second -= listener;
    // Erasing the emptied entry keeps HasListeners truthful, as it only tests for the key.
    if (it->second.IsEmpty()) list.erase(it);
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE eventType, std::any param) {
    // The parameter is moved into the queued action, so it outlives the sender's call.
    ThirdThread::inst().MainThreadRun([eventType, param = std::move(param)] { inst().Deliver(eventType, param); });
}

void ThirdEvent::Deliver(THIRD_EVENT_TYPE eventType, const std::any& param) {
    auto it = list.find(eventType);
    if (it == list.end()) return;
    // Invoked from a copy, because a listener may add or remove listeners and so change or erase
    // this entry during the call.
    const ThirdEventListener listeners = it->second;
    listeners.Invoke(param);
}

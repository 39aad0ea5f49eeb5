#pragma once
// Events of UI objects: listeners that can be added, removed (by the same callback) and cleared,
// called with a context that tells the sender, the touch and any data.
#include "platform/engine/Math.h"
#include "platform/lang/Delegate.h"

#include <any>

namespace UIKit {

class GObject;

struct EventContext {
    EventContext() = default;
    explicit EventContext(GObject* from) : sender(from), current(from) {}
    GObject* sender = nullptr;
    // The object the listener sits on (the sender's ancestor while an event bubbles up).
    GObject* current = nullptr;
    Vector2 inputPosition{0.f}; // stage position of the touch
    int touchId = 0;
    std::any data;
    bool stopped = false;
    bool captured = false;
    void StopPropagation() { stopped = true; }
    // Moves and the end of this touch reach `current` even outside it.
    void CaptureTouch() { captured = true; }
};

using EventCallback = Delegate<void(EventContext*)>;

class EventListener {
public:
    void Add(const EventCallback& callback) { callbacks_ += callback; }
    void Remove(const EventCallback& callback) { callbacks_ -= callback; }
    // Replaces every listener with this one.
    void Set(const EventCallback& callback) {
        callbacks_.Clear();
        callbacks_ += callback;
    }
    void Clear() { callbacks_.Clear(); }
    bool isEmpty() const { return callbacks_.IsEmpty(); }
    void Call(EventContext* context) const { callbacks_.SafeInvoke(context); }

private:
    EventCallback callbacks_;
};

} // namespace UIKit

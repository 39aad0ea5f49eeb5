#pragma once
// A swipe on an object: begin, move and end of one finger, with the last move and the speed in
// stage pixels per second (measured on the toolkit's clock).
#include "platform/engine/Math.h"
#include "platform/ui/Events.h"

namespace UIKit {

class SwipeGesture {
public:
    explicit SwipeGesture(GObject* host);
    ~SwipeGesture() { Dispose(); }
    void Dispose();

    EventListener onBegin;
    EventListener onMove;
    EventListener onEnd;
    Vector2 delta{0.f};
    Vector2 velocity{0.f};
    Vector2 position{0.f};

private:
    void Begin(EventContext* context);
    void Move(EventContext* context);
    void End(EventContext* context);
    GObject* host_;
    bool down_ = false;
    double lastTime_ = 0.0;
    EventCallback begin_, move_, end_;
};

} // namespace UIKit

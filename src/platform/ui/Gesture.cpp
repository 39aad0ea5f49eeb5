/*
 * Turns one object's touch events into swipe begin, move and end events. The constructor binds
 * three callbacks to the host and Dispose removes the same three. Begin has to come first: Move
 * and End do nothing until it has set down_. The numbers of a swipe are stored in the public
 * fields before onBegin or onMove is called, so a listener can read them from the gesture.
 */
#include "platform/ui/Gesture.h"

#include "platform/ui/Clock.h"
#include "platform/ui/GObject.h"

#include <algorithm>

namespace UIKit {

SwipeGesture::SwipeGesture(GObject* host) : host_(host) {
    // Speeds are measured on the toolkit's clock, which the engine's frames must drive.
    Stage::EnsureDriver();
    begin_ = EventCallback::Bind(this, &SwipeGesture::Begin);
    move_ = EventCallback::Bind(this, &SwipeGesture::Move);
    end_ = EventCallback::Bind(this, &SwipeGesture::End);
    if (host_ == nullptr) return;
    host_->onTouchBegin.Add(begin_);
    host_->onTouchMove.Add(move_);
    host_->onTouchEnd.Add(end_);
}

void SwipeGesture::Dispose() {
    if (host_ != nullptr) {
        host_->onTouchBegin.Remove(begin_);
        host_->onTouchMove.Remove(move_);
        host_->onTouchEnd.Remove(end_);
    }
    host_ = nullptr;
    onBegin.Clear();
    onMove.Clear();
    onEnd.Clear();
}

void SwipeGesture::Begin(EventContext* context) {
    context->CaptureTouch();
    down_ = true;
    position = context->inputPosition;
    delta = velocity = Vector2(0.f);
    lastTime_ = Stage::time();
    EventContext c(host_);
    onBegin.Call(&c);
}

void SwipeGesture::Move(EventContext* context) {
    if (!down_) return;
    delta = context->inputPosition - position;
    position = context->inputPosition;
    const double now = Stage::time();
    // Moves within one frame count as one frame long.
    const float dt = static_cast<float>(std::max(now - lastTime_, 1.0 / 60.0));
    // A 5 pixel step after 0.05 s gives 100 pixels per second; after 0.001 s it is divided by 1/60
    // and gives 300.
    velocity = delta / dt;
    lastTime_ = now;
    EventContext c(host_);
    onMove.Call(&c);
}

void SwipeGesture::End(EventContext*) {
    if (!down_) return;
    down_ = false;
    EventContext c(host_);
    onEnd.Call(&c);
}

} // namespace UIKit

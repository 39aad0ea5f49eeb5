/*
 * Replaces the scroll pane's own inertia with one computed here. While the pane is dragged,
 * OnUpdate tracks the speed from position changes; OnTouchEnd scales it and starts the coast,
 * which OnUpdate then slows and applies each frame until both axes stop.
 */
#include "ui/widgets/ScrollInertiaProxy.h"

#include "platform/ui/Clock.h"
#include "platform/ui/List.h"

#include <algorithm>
#include <cmath>

ScrollInertiaProxy::ScrollInertiaProxy(UIKit::GComponent* component) : _component(component) {
    if (_component == nullptr || _component->scrollPane() == nullptr) return;
    // With the pane's own inertia left on, both would move the content after release.
    _component->scrollPane()->inertiaDisabled = true;
    _begin = UIKit::EventCallback::Bind(this, &ScrollInertiaProxy::OnTouchBegin);
    _end = UIKit::EventCallback::Bind(this, &ScrollInertiaProxy::OnTouchEnd);
    _component->onTouchBegin.Add(_begin);
    _component->onTouchEnd.Add(_end);
    _timer = UIKit::Timers::AddUpdate([this] { OnUpdate(); }, this);
}

void ScrollInertiaProxy::Dispose() {
    if (_component != nullptr && _component->scrollPane() != nullptr) {
        UIKit::Timers::Remove(_timer);
        _component->onTouchBegin.Remove(_begin);
        _component->onTouchEnd.Remove(_end);
    }
    _timer = 0;
    _component = nullptr;
}

void ScrollInertiaProxy::StopScroll() {
    _inertiaScroll = false;
    _velocity = Vector2(0.f);
}

void ScrollInertiaProxy::OnTouchBegin(UIKit::EventContext*) {
    const UIKit::ScrollPane* pane = _component->scrollPane();
    _prePosition = Vector2(pane->posX(), pane->posY());
    // A new touch zeroes the speed, which also brings a running coast to a halt.
    _velocity = Vector2(0.f);
}

void ScrollInertiaProxy::OnTouchEnd(UIKit::EventContext*) {
    const UIKit::ScrollPane* pane = _component->scrollPane();
    if (AtEdge(pane->percX()) && AtEdge(pane->percY())) return;
    _inertiaScroll = true;
    _velocity *= _velocityRatio;
}

void ScrollInertiaProxy::OnUpdate() {
    if (_component == nullptr) return;
    UIKit::ScrollPane* pane = _component->scrollPane();
    const float dt = UIKit::Stage::frameDelta(true);
    // Also protects the division by dt below.
    if (dt <= 0.f) return;
    if (pane->isDragged()) {
        _currPosition = Vector2(pane->posX(), pane->posY());
        // Blends towards the measured speed to smooth jitter: at dt 0.016 the weight is 0.16, so a
        // jump from 0 to 1000 first reads as 160. From 0.1 seconds on, the new value replaces the
        // old.
        _velocity += ((_currPosition - _prePosition) / dt - _velocity) * std::clamp(dt * 10.f, 0.f, 1.f);
        _prePosition = _currPosition;
    }
    if (!_inertiaScroll) return;
    // The power makes the slow-down independent of frame rate: at 0.35, a speed of 1000 drops to
    // 350 after one second, however many frames that takes.
    const float keep = std::pow(_decelerationRate, dt);
    _velocity.x *= keep;
    // Exponential decay would never reach zero, so slow remainders are cut off.
    if (std::abs(_velocity.x) < 1.f) _velocity.x = 0.f;
    pane->SetPosX(pane->posX() + dt * _velocity.x);
    _velocity.y *= keep;
    if (std::abs(_velocity.y) < 1.f) _velocity.y = 0.f;
    pane->SetPosY(pane->posY() + dt * _velocity.y);
    if (AtEdge(pane->percX())) _velocity.x = 0.f;
    if (AtEdge(pane->percY())) _velocity.y = 0.f;
    if (std::abs(_velocity.x) < 0.01f && std::abs(_velocity.y) < 0.01f) _inertiaScroll = false;
}

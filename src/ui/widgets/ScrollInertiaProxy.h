#pragma once
// Takes over the inertia of a scrolling component: measures the finger's speed while the player
// drags and, after release, keeps the content moving with an exponential slow-down.
#include "platform/engine/Math.h"
#include "platform/ui/Events.h"

namespace UIKit {
class GComponent;
}

class ScrollInertiaProxy {
public:
    explicit ScrollInertiaProxy(UIKit::GComponent* component);
    ~ScrollInertiaProxy() { Dispose(); }
    void Dispose();
    void StopScroll();

    float velocityRatio() const { return _velocityRatio; }
    void SetVelocityRatio(float v) { _velocityRatio = v; }
    // The fraction of the speed left after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float v) { _decelerationRate = v; }
    const Vector2& velocity() const { return _velocity; }
    bool coasting() const { return _inertiaScroll; }

private:
    void OnTouchBegin(UIKit::EventContext* context);
    void OnTouchEnd(UIKit::EventContext* context);
    void OnUpdate();
    bool AtEdge(float perc) const { return perc < 0.01f || perc > 0.99f; }

    Vector2 _prePosition{0.f};
    Vector2 _currPosition{0.f};
    Vector2 _velocity{0.f};
    bool _inertiaScroll = false;
    float _velocityRatio = 1.1f;
    float _decelerationRate = 0.35f;
    UIKit::GComponent* _component = nullptr;
    unsigned _timer = 0;
    UIKit::EventCallback _begin, _end;
};

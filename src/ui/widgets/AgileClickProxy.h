#pragma once
// A quick-tap detector a window can attach to a UI object: tells where in the object a short,
// still touch happened.
#include "platform/engine/Math.h"
#include "platform/ui/Events.h"
#include "ui/widgets/CalleeClicked.h"

namespace UIKit {
class GObject;
}

class AgileClickProxy {
public:
    static constexpr float IVT_CLICK = 0.3f; // seconds of game time
    static constexpr float MAX_RANGE = 20.f; // stage pixels per axis

    AgileClickProxy(UIKit::GObject* obj, calleeClicked calleeClick);
    ~AgileClickProxy() { Dispose(); }
    void Dispose();

private:
    void OnTouchBegin(UIKit::EventContext* context);
    void OnTouchEnd(UIKit::EventContext* context);
    float _lastSecDown = 0.f;
    Vector2 _lastPosDown{0.f};
    UIKit::GObject* _objTgt = nullptr;
    calleeClicked _onClick;
    UIKit::EventCallback _begin, _end;
};

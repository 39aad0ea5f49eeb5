#pragma once
// Drives a vertical list from a swipe: the list follows the finger, and a fast vertical swipe
// throws it further with an eased tween.
#include "platform/ui/Events.h"

#include <memory>

namespace UIKit {
class GList;
class GTweener;
class SwipeGesture;
} // namespace UIKit

class VListFinger {
public:
    static inline float gValue = 1.8f;
    static inline float scaleValue = 0.9f;

    VListFinger();
    ~VListFinger();
    void InitGesture(UIKit::GList* host);
    void Dispose();
    void SetEnable(bool enable) { _enable = enable; }
    bool onInertia() const { return _onInertia; }

    // The throw distance for v: sign(v) x v^2 x scaleValue / gValue.
    static float CalDeltaX(float v);
    static float CalDurSec(float v, float delta);
    // The throw for a swipe's vertical speed: half the square of its rounded square root,
    // against the speed's sign; 0 when the root rounds below 2.
    static float ThrowDistance(float verticalSpeed);

private:
    void OnBegin(UIKit::EventContext* context);
    void OnMove(UIKit::EventContext* context);
    void OnEnd(UIKit::EventContext* context);
    void KillThrow();
    void EndThrow();

    std::unique_ptr<UIKit::SwipeGesture> _gesture;
    UIKit::GList* _lstHost = nullptr;
    bool _enable = false;
    bool _onInertia = false;
    UIKit::EventCallback _begin, _move, _end;
};

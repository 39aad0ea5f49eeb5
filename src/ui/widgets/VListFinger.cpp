/*
 * Scrolls a list by swipe: moves shift its scroll pane directly, and the release may hand the pane
 * to a tween. _onInertia marks the time the tween is in charge, during which moves are ignored; a
 * new touch kills the tween and takes the pane back. InitGesture has to run first, since the
 * handlers read the gesture and host it sets.
 */
#include "ui/widgets/VListFinger.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/List.h"

#include <cmath>

VListFinger::VListFinger() = default;
VListFinger::~VListFinger() { Dispose(); }

void VListFinger::InitGesture(UIKit::GList* host) {
    _lstHost = host;
    _enable = true;
    UIKit::ScrollPane* pane = host->scrollPane() != nullptr ? host->scrollPane() : host->EnableScrollPane(true);
    pane->snapToItem = false;
    pane->bouncebackEffect = true;
    pane->touchEffect = true;
    pane->inertiaDisabled = false;
    _gesture = std::make_unique<UIKit::SwipeGesture>(host);
    _begin = UIKit::EventCallback::Bind(this, &VListFinger::OnBegin);
    _move = UIKit::EventCallback::Bind(this, &VListFinger::OnMove);
    _end = UIKit::EventCallback::Bind(this, &VListFinger::OnEnd);
    _gesture->onBegin.Add(_begin);
    _gesture->onMove.Add(_move);
    _gesture->onEnd.Add(_end);
}

void VListFinger::Dispose() {
    // The tween's callbacks hold this object and the pane, so it must end before either pointer
    // goes stale.
    KillThrow();
    _gesture.reset();
    _lstHost = nullptr;
}

float VListFinger::CalDeltaX(float v) {
    const float sign = v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f);
    return sign * v * v * scaleValue / gValue;
}

float VListFinger::CalDurSec(float, float) { return scaleValue; }

float VListFinger::ThrowDistance(float verticalSpeed) {
    const float root = std::copysign(std::sqrt(std::abs(verticalSpeed)), verticalSpeed);
    // Speed 1000 has root 31.6, rounded to 32, and throws by -32 x 32 x 0.9 / 1.8 = -512. Speed 2
    // rounds to 1 and gives no throw.
    const float rounded = std::nearbyint(root); // halves to the even one
    if (std::abs(rounded) < 2.f) return 0.f;
    return CalDeltaX(-rounded);
}

// EndThrow does not run from here, so a caller that stops a throw for good calls it too, as
// OnBegin does.
void VListFinger::KillThrow() {
    // The throw tween is tagged with this object; it ends without its completion.
    UIKit::GTween::Kill(this, false);
}

void VListFinger::EndThrow() {
    _onInertia = false;
    if (_lstHost != nullptr && _lstHost->scrollPane() != nullptr) _lstHost->scrollPane()->touchEffect = true;
}

void VListFinger::OnBegin(UIKit::EventContext*) {
    KillThrow();
    EndThrow();
}

void VListFinger::OnMove(UIKit::EventContext*) {
    if (!_enable || _onInertia || _lstHost == nullptr) return;
    UIKit::ScrollPane* pane = _lstHost->scrollPane();
    pane->SetPosY(pane->posY() - _gesture->delta.y);
}

void VListFinger::OnEnd(UIKit::EventContext*) {
    if (!_enable || _lstHost == nullptr) return;
    UIKit::ScrollPane* pane = _lstHost->scrollPane();
    const float pos = pane->posY();
    // No throw from either end, nor when the content fits the view, as the limit is then 0 or
    // less.
    if (pos <= 0.f || pos >= pane->contentHeight() - pane->viewHeight()) return;
    if (std::abs(_gesture->velocity.y) <= std::abs(_gesture->velocity.x)) return;
    const float distance = ThrowDistance(_gesture->velocity.y);
    if (distance == 0.f) return;
    KillThrow();
    _onInertia = true;
    // Keeps the pane's own touch handling off while the tween writes its position; EndThrow turns
    // it on again.
    pane->touchEffect = false;
    UIKit::GTween::To(pos, pos + distance, CalDurSec(0.f, distance))
        .SetEase(UIKit::EaseType::CubicOut)
        .SetTarget(this)
        .OnUpdate([pane](const Vector4& v) { pane->SetPosY(v.x); })
        .OnComplete([this] { EndThrow(); });
}

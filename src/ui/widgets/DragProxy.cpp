/*
 * Moves the target by the finger's step from one touch event to the next and reports its new
 * position. OnTouchBegin starts the drag, OnTouchMove applies each step through Clamp, and
 * OnTouchEnd or Dispose ends it.
 */
#include "ui/widgets/DragProxy.h"

#include "platform/ui/GObject.h"
#include "platform/ui/Window.h"

#include <cmath>

using UIKit::EventCallback;
using UIKit::EventContext;

DragProxy::DragProxy(UIKit::GObject* obj, calleeClicked calleeClick) : _objTgt(obj), _onDragged(std::move(calleeClick)) {
    _begin = EventCallback::Bind(this, &DragProxy::OnTouchBegin);
    _move = EventCallback::Bind(this, &DragProxy::OnTouchMove);
    _end = EventCallback::Bind(this, &DragProxy::OnTouchEnd);
    if (_objTgt == nullptr) return;
    _objTgt->onTouchBegin.Add(_begin);
    _objTgt->onTouchMove.Add(_move);
    _objTgt->onTouchEnd.Add(_end);
}

void DragProxy::UpdateDragBorder(const Rect& rectBorder) { _rectLocalBorder = rectBorder; }

void DragProxy::Dispose() {
    _isDragging = false;
    if (_objTgt != nullptr) {
        _objTgt->onTouchBegin.Remove(_begin);
        _objTgt->onTouchMove.Remove(_move);
        _objTgt->onTouchEnd.Remove(_end);
    }
    _objTgt = nullptr;
    _onDragged = {};
}

void DragProxy::OnTouchBegin(EventContext* context) {
    if (UIKit::GRoot::inst().touchCount() > 1 || _objTgt == nullptr || !_objTgt->touchable) return;
    _lastPosDown = context->inputPosition;
    _isDragging = true;
    // Captures the touch so that moves keep arriving when the finger leaves the object.
    context->CaptureTouch();
}

void DragProxy::OnTouchMove(EventContext* context) {
    if (UIKit::GRoot::inst().touchCount() > 1 || _objTgt == nullptr || !_objTgt->touchable || !_isDragging) return;
    _deltaPosMove = context->inputPosition - _lastPosDown;
    // Updated on every handled move, so each delta covers only the latest step.
    _lastPosDown = context->inputPosition;
    if (glm::dot(_deltaPosMove, _deltaPosMove) < 1e-10f) return;
    const Vector2 pos = Clamp(_objTgt->xy() + _deltaPosMove);
    _objTgt->SetXY(pos);
    // The callback gets the object's position after clamping, not the touch point.
    if (_onDragged) _onDragged(pos);
}

void DragProxy::OnTouchEnd(EventContext*) { _isDragging = false; }

// Limits the position so that the object keeps covering the border, provided it is at least as
// large. With a border from 0 to 100 and an unscaled object 300 wide, x stays between -200 and 0.
Vector2 DragProxy::Clamp(Vector2 pos) const {
    const Rect& b = _rectLocalBorder;
    if (b.x == 0.f && b.y == 0.f && b.width == 0.f && b.height == 0.f) return pos;
    const Vector2 pivot = _objTgt->pivot();
    const Vector2 scale = _objTgt->scale();
    // Scaling about the pivot moves the drawn edge away from the position: at width 100, pivot 0.5
    // and scale 2 it shifts by 50, which is added back here.
    const Vector2 corner(b.x + pivot.x * _objTgt->width() * (scale.x - 1.f), b.y + pivot.y * _objTgt->height() * (scale.y - 1.f));
    const auto axis = [](float v, float c, float size, float actual) {
        if (v > c) return c;
        if (v < c + size - actual) return c + size - actual;
        return v;
    };
    return {axis(pos.x, corner.x, b.width, _objTgt->actualWidth()), axis(pos.y, corner.y, b.height, _objTgt->actualHeight())};
}

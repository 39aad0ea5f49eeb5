/*
 * Records place and time when a touch begins and, when it ends, reports a click if little time and
 * movement lie between. Dispose detaches the handlers and may run twice, since it clears the
 * target.
 */
#include "ui/widgets/AgileClickProxy.h"

#include "platform/engine/Time.h"
#include "platform/ui/GObject.h"
#include "platform/ui/Window.h"

#include <cmath>

using UIKit::EventCallback;
using UIKit::EventContext;

AgileClickProxy::AgileClickProxy(UIKit::GObject* obj, calleeClicked calleeClick)
    : _objTgt(obj), _onClick(std::move(calleeClick)) {
    // The callbacks are kept so that Dispose can remove the same ones.
    _begin = EventCallback::Bind(this, &AgileClickProxy::OnTouchBegin);
    _end = EventCallback::Bind(this, &AgileClickProxy::OnTouchEnd);
    if (_objTgt == nullptr) return;
    _objTgt->onTouchBegin.Add(_begin);
    _objTgt->onTouchEnd.Add(_end);
}

void AgileClickProxy::Dispose() {
    if (_objTgt != nullptr) {
        _objTgt->onTouchBegin.Remove(_begin);
        _objTgt->onTouchEnd.Remove(_end);
    }
    _objTgt = nullptr;
    _onClick = {};
}

void AgileClickProxy::OnTouchBegin(EventContext*) {
    _lastPosDown = UIKit::GRoot::inst().touchPosition();
    _lastSecDown = Time::time();
}

void AgileClickProxy::OnTouchEnd(EventContext*) {
    const Vector2 pos = UIKit::GRoot::inst().touchPosition();
    if (Time::time() - _lastSecDown > IVT_CLICK) return;
    // Each axis is checked alone: a shift of 19 on both still counts as a click.
    if (std::abs(pos.x - _lastPosDown.x) >= MAX_RANGE || std::abs(pos.y - _lastPosDown.y) >= MAX_RANGE) return;
    if (_onClick && _objTgt != nullptr) _onClick(_objTgt->GlobalToLocal(pos));
}

#pragma once
// A one-finger drag a window can attach to a UI object, optionally kept covering a border.
#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/ui/Events.h"
#include "ui/widgets/CalleeClicked.h"

namespace UIKit {
class GObject;
}

class DragProxy {
public:
    DragProxy(UIKit::GObject* obj, calleeClicked calleeClick);
    ~DragProxy() { Dispose(); }
    // The zero rectangle: no border.
    void UpdateDragBorder(const Rect& rectBorder);
    void Dispose();
    bool isDragging() const { return _isDragging; }

private:
    void OnTouchBegin(UIKit::EventContext* context);
    void OnTouchMove(UIKit::EventContext* context);
    void OnTouchEnd(UIKit::EventContext* context);
    Vector2 Clamp(Vector2 pos) const;
    Vector2 _lastPosDown{0.f};
    Vector2 _deltaPosMove{0.f};
    UIKit::GObject* _objTgt = nullptr;
    calleeClicked _onDragged;
    Rect _rectLocalBorder{};
    bool _isDragging = false;
    UIKit::EventCallback _begin, _move, _end;
};

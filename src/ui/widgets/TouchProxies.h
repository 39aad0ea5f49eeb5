#pragma once
// Touch helpers a window can attach to a UI object: a quick-tap detector that tells where in the
// object a short, still touch happened, and a one-finger drag, optionally kept covering a border.
#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/ui/Events.h"

#include <functional>

namespace UIKit {
class GObject;
class GLoader;
}

using calleeClicked = std::function<void(const Vector2& posLocal)>;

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

// A pixel-exact hit test of an image loader: a touch counts only where the image is not fully
// transparent.
class LoaderBaseHitTest {
public:
    LoaderBaseHitTest() = delete;
    static bool HitTest(const UIKit::GLoader* loader, const Vector2& posGlobal);
};

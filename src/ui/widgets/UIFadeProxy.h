#pragma once
#include "platform/engine/Math.h"

#include <functional>

namespace UIKit {
class GObject;
}

// Pops a component in or out with a scale and a fade on the toolkit's clock.
class UIFadeProxy {
public:
    static inline Vector2 vecStand{1.f, 1.f};
    static void FadeIn(UIKit::GObject& ui, std::function<void()> calleeIn = {});
    static void FadeOut(UIKit::GObject& ui, std::function<void()> calleeOut);
};

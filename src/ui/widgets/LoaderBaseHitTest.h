#pragma once
#include "platform/engine/Math.h"

namespace UIKit {
class GLoader;
}

// A pixel-exact hit test of an image loader: a touch counts only where the image is not fully
// transparent.
class LoaderBaseHitTest {
public:
    LoaderBaseHitTest() = delete;
    static bool HitTest(const UIKit::GLoader* loader, const Vector2& posGlobal);
};

/*
 * Converts sizes, points and two-axis input between the screen, the UI and the ground plane. It
 * keeps no state: dpi, screen height, UI scale and the main camera are read on each call, so a
 * result holds only until one of them changes.
 */
#include "ui/widgets/UnitCvtUtil.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Window.h"

#include <climits>
#include <cmath>

namespace {
// Casting NaN or an out-of-range double to int is undefined in C++, so such values, including
// those from a dpi of 0, are caught first.
int Truncate(double v) {
    if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX)) return INT_MIN;
    return static_cast<int>(v);
}
Vector3 Flat(Vector3 v) {
    v.y = 0.f;
    return v;
}
} // namespace

int UnitCvtUtil::Pix2DP(int pixels) { return Truncate(pixels * static_cast<double>(STANDARD_DPI) / Screen::dpi()); }

// At 320 dpi 101 pixels give 50.5 + 0.5 = 51, where Pix2DP gives 50.
glm::ivec2 UnitCvtUtil::Size2DP(const Vector2& pixels) {
    const double k = static_cast<double>(STANDARD_DPI) / Screen::dpi();
    return {Truncate(pixels.x * k + 0.5), Truncate(pixels.y * k + 0.5)};
}

Vector2 UnitCvtUtil::UISize2ActualPix(const Vector2& uiSize) {
    return uiSize * UIKit::GRoot::inst().contentScaleFactor();
}

Vector2 UnitCvtUtil::WorldPos2UIGlobal(const Vector3& worldPos) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return Vector2(0.f);
    return ScreenPos2Native(camera->WorldToScreenPoint(worldPos));
}

// Flips y: on a screen 1080 high, y 1000 becomes 80.
Vector2 UnitCvtUtil::ScreenPos2Native(const Vector3& screenPos) {
    return {screenPos.x, static_cast<float>(Screen::height()) - screenPos.y};
}

Vector3 UnitCvtUtil::CamRelativeDirection(float horizontal, float vertical, const Camera* cam) {
    if (cam == nullptr) cam = Camera::main();
    if (cam == nullptr) return Vector3(0.f);
    const Transform* t = cam->transform();
    const Vector3 dir = Flat(t->forward()) * vertical + Flat(t->right()) * horizontal;
    return glm::length(dir) > 0.00001f ? glm::normalize(dir) : Vector3(0.f);
}

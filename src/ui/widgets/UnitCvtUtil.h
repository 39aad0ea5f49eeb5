#pragma once
// Conversions between pixels, density-independent units and UI units, and a flat direction from
// a two-axis input relative to a camera.
#include "platform/engine/Math.h"

class Camera;

class UnitCvtUtil {
public:
    static constexpr int STANDARD_DPI = 160;

    // pixels x 160 / dpi, truncated (a non-finite value gives the smallest 32-bit integer).
    static int Pix2DP(int pixels);
    // Each axis x 160 / dpi + 0.5, truncated.
    static glm::ivec2 Size2DP(const Vector2& pixels);
    // UI units times the toolkit's content scale.
    static Vector2 UISize2ActualPix(const Vector2& uiSize);
    static Vector2 WorldPos2UIGlobal(const Vector3& worldPos);
    static Vector2 ScreenPos2Native(const Vector3& screenPos);
    // forward x vertical + right x horizontal on the ground plane, normalised; zero when tiny.
    static Vector3 CamRelativeDirection(float horizontal, float vertical, const Camera* cam = nullptr);
};

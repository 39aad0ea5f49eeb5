#pragma once
// A camera stand-in for the maths game code asks of it: the main camera, and points converted
// between the world, the viewport (0..1 from the bottom left) and the screen (pixels of Screen,
// from the bottom left), with a perspective (or orthographic) projection along the camera's
// forward axis. Screen and viewport points carry the depth in front of the camera as z.
#include "platform/engine/ComponentRegistry.h"

#include <array>

class Camera : public Behaviour {
public:
    ~Camera() override;
    HATCH_FIELDS(Behaviour, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth)

    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view's height in world units
    float depth = 0.f;

    // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // The six planes of the view volume (left, right, bottom, top, near, far) as (normal, d)
    // with normal·p + d >= 0 inside, and whether a world box meets the volume.
    std::array<Vector4, 6> FrustumPlanes() const;
    bool IntersectsBox(const Vector3& center, const Vector3& extents) const;

    void OnEnable() override;
    void OnDisable() override;
};

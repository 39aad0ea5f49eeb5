/*
 * Converts points between world, viewport and screen space, and tests boxes against the camera's
 * view volume. OnEnable and OnDisable keep a shared list of cameras, which main() and allCameras()
 * search in enable order. The world and screen conversions are chained through viewport space, so
 * the projection maths sits in one pair of inverse functions. Position and rotation come from the
 * transform and its scale is not read, while the pixel size comes from Screen on each call.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

HATCH_REGISTER_COMPONENT(Camera);

// Defined here so that code using the type also links its registration.
Camera::~Camera() = default;

namespace {

// A function-local static is built on first call, so it exists whichever code asks first. Entries
// are Refs, and readers must expect get() to return nullptr.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Keeps a division by a depth of zero finite.
float SafeDepth(float z) {
    constexpr float kTiny = 1e-6f;
    // The sign survives: -1e-7 becomes -1e-6, while 0 becomes +1e-6.
    if (std::fabs(z) >= kTiny) return z;
    return z < 0.f ? -kTiny : kTiny;
}

} // namespace

Camera* Camera::main() {
    for (const Ref<Camera>& r : Enabled()) {
        Camera* c = r.get();
        // Being listed is not enough: state and tag are checked at each lookup, so a tag change
        // takes effect without enabling the camera again.
        if (c != nullptr && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& r : Enabled())
        if (Camera* c = r.get(); c != nullptr && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Removing this camera before appending prevents duplicates and moves a re-enabled camera to
    // the end, behind others that main() may then prefer. Null entries are dropped on the way.
    std::erase_if(list, [this](const Ref<Camera>& r) { return r.get() == nullptr || r.get() == this; });
    list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& r) { return r.get() == nullptr || r.get() == this; });
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // The inverse rotation takes the offset into camera axes, where z is the depth along forward.
    const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    Vector2 ndc;
    if (orthographic) {
        ndc = Vector2(local.x / halfW, local.y / halfH);
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        const float z = SafeDepth(local.z);
        // Perspective half extents grow with depth. With a 90 degree field of view, aspect 2 and
        // local (5, 5, 10), halfH is 10, halfW 20, ndc (0.25, 0.5) and the result (0.625, 0.75,
        // 10).
        halfH = z * tanHalf;
        halfW = halfH * aspect();
        ndc = Vector2(local.x / halfW, local.y / halfH);
    }
    // Maps -1..1 to 0..1 without clamping, so points outside the view fall outside that range. The
    // depth returned is the true one, not the SafeDepth value.
    return Vector3((ndc.x + 1.f) * 0.5f, (ndc.y + 1.f) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = transform();
    const Vector2 ndc(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f);
    float halfH = orthographicSize;
    // In perspective viewport.z sets the spread: at depth 0 each viewport point lands on the
    // camera's position.
    if (!orthographic) halfH = viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfW = halfH * aspect();
    const Vector3 local(ndc.x * halfW, ndc.y * halfH, viewport.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return Vector3(screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Vector3(viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
                   viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::array<Vector4, 6> Camera::FrustumPlanes() const {
    const Transform* t = transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const Vector3 fwd = rot * Vectors::forward;
    const Vector3 right = rot * Vectors::right;
    const Vector3 up = rot * Vectors::up;
    auto plane = [](const Vector3& normal, const Vector3& point) {
        const Vector3 n = glm::normalize(normal);
        // Stores d so that dot(n, p) + d is the signed distance of p from the plane, which relies
        // on n having unit length.
        return Vector4(n, -glm::dot(n, point));
    };
    std::array<Vector4, 6> planes;
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * aspect();
        planes[0] = plane(right, pos - right * halfW);
        planes[1] = plane(-right, pos + right * halfW);
        planes[2] = plane(up, pos - up * halfH);
        planes[3] = plane(-up, pos + up * halfH);
    } else {
        const float tanV = std::tan(glm::radians(fieldOfView) * 0.5f);
        const float tanH = tanV * aspect();
        // Each side plane holds the camera, the side's edge direction and the axis along it.
        planes[0] = plane(glm::cross(up, fwd - right * tanH), pos);
        planes[1] = plane(glm::cross(up, fwd + right * tanH), pos);
        planes[2] = plane(glm::cross(right, fwd - up * tanV), pos);
        planes[3] = plane(glm::cross(right, fwd + up * tanV), pos);
        // Turn each normal so that the point straight ahead lies inside.
        const Vector3 ahead = pos + fwd;
        for (int i = 0; i < 4; ++i) {
            Vector4& p = planes[static_cast<std::size_t>(i)];
            // Negating all four components flips the side but keeps the plane. With right, up and
            // forward on +x, +y, +z and tanH 1, the right plane's normal starts along (1, 0, -1)
            // and is flipped to (-1, 0, 1).
            if (glm::dot(Vector3(p), ahead) + p.w < 0.f) p = -p;
        }
    }
    planes[4] = plane(fwd, pos + fwd * nearClipPlane);
    planes[5] = plane(-fwd, pos + fwd * farClipPlane);
    return planes;
}

bool Camera::IntersectsBox(const Vector3& center, const Vector3& extents) const {
    for (const Vector4& p : FrustumPlanes()) {
        const Vector3 n(p);
        // The box's reach along the normal: extents are half sizes, so (1, 2, 3) against (0.6, 0,
        // -0.8) gives 0.6 + 2.4 = 3. The box is rejected only when even its nearest corner lies
        // behind one plane.
        const float r = extents.x * std::fabs(n.x) + extents.y * std::fabs(n.y) + extents.z * std::fabs(n.z);
        if (glm::dot(n, center) + p.w + r < 0.f) return false;
    }
    return true;
}

#pragma once
// Vector helpers for scene code, and the random picks in a box and a ring.
#include "platform/engine/Math.h"

#include <cmath>

namespace VorLabs {

class VorVector3Ext {
public:
    // 1 where the component is 0, else 0.
    static Vector3 Mask01(const Vector3& a) {
        return Vector3(a.x == 0.f ? 1.f : 0.f, a.y == 0.f ? 1.f : 0.f, a.z == 0.f ? 1.f : 0.f);
    }
    static Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.f, v.z); }
    static Vector3 OnlyX(const Vector3& v) { return Vector3(v.x, 0.f, 0.f); }
    static Vector3 OnlyY(const Vector3& v) { return Vector3(0.f, v.y, 0.f); }
    static Vector3 XY2XZ(const Vector2& a) { return Vector3(a.x, 0.f, a.y); }
    // Compares y, then z, then x, each by the float's total order (NaN sorts above everything).
    static int CompareToYZX(const Vector3& a, const Vector3& b) {
        if (const int c = CompareFloat(a.y, b.y)) return c;
        if (const int c = CompareFloat(a.z, b.z)) return c;
        return CompareFloat(a.x, b.x);
    }
    // Does nothing, and is kept for its callers.
    static void MultiXYZ(Vector3& s, const Vector3& m) {
        (void)s;
        (void)m;
    }

private:
    static int CompareFloat(float a, float b) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        const bool na = std::isnan(a), nb = std::isnan(b);
        return na == nb ? 0 : (na ? 1 : -1);
    }
};

class VorVector3 {
public:
    // Where value lies along a..b, as a fraction of |b - a|; 0 when a == b.
    static float InverseLerp(const Vector3& a, const Vector3& b, const Vector3& value) {
        const Vector3 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        if (len2 == 0.f) return 0.f;
        return glm::dot(ab, value - a) / len2;
    }
    static float InverseLerp01(const Vector3& a, const Vector3& b, const Vector3& value) {
        const float t = InverseLerp(a, b, value);
        return t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    }
};

class VorVector2 {
public:
    // A uniform angle, then a uniform radius in minRadius..maxRadius (the radius, not the area,
    // is uniform).
    static Vector2 InsideUnitCircle(float minRadius, float maxRadius);
};

class VorRandomExt {
public:
    // A point in the axis-aligned box of this centre and extents, axes drawn x, y, z.
    static Vector3 RdmPos(const Vector3& center, const Vector3& extents);
};

} // namespace VorLabs

/*
 * Compares squared lengths, which needs no square root; a distance equal to threshold is not near.
 */
#pragma once
#include "platform/engine/Math.h"

#include <glm/gtx/norm.hpp>

class Vector3Extension {
public:
    // Closer than threshold.
    static bool IsNear(const Vector3& a, const Vector3& b, float threshold) {
        return glm::length2(a - b) < threshold * threshold;
    }
};

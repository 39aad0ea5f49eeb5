#pragma once
// A curve of keyframes for scene settings (weights over time and the like): cubic Hermite
// segments between keys, held at the first and last key's value outside them.
#include "platform/engine/ComponentRegistry.h"

#include <vector>

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    HATCH_STRUCT_FIELDS(time, value, inTangent, outTangent)

    Keyframe() = default;
    Keyframe(float time, float value, float inTangent = 0.f, float outTangent = 0.f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

struct AnimationCurve {
    // In time order.
    std::vector<Keyframe> keys;
    HATCH_STRUCT_FIELDS(keys)

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

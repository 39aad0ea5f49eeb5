/*
 * Evaluates a keyframed curve by finding the segment around the given time and blending its two
 * ends; the search relies on the keys being in time order.
 */
#include "platform/engine/AnimationCurve.h"

#include <cmath>

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        // Where two keys share a time the curve steps: at that time the earlier key's value holds,
        // just after it the later key's segment applies.
        if (time > b.time) continue;
        const float dt = b.time - a.time;
        if (!(dt > 0.f)) return b.value;
        const float s = (time - a.time) / dt;
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
        const float h10 = s3 - 2.f * s2 + s;
        const float h01 = -2.f * s3 + 3.f * s2;
        const float h11 = s3 - s2;
        // Tangents are slopes per unit of time, so dt scales them to the segment. On Linear(0, 0,
        // 2, 10) the slope is 5, and time 0.5 gives s = 0.25 and 1.40625 + 1.5625 - 0.46875 = 2.5.
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    return keys.back().value;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float dt = timeEnd - timeStart;
    const float slope = dt != 0.f ? (valueEnd - valueStart) / dt : 0.f;
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.f, slope), Keyframe(timeEnd, valueEnd, slope, 0.f)});
}

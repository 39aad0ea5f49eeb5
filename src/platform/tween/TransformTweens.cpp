/*
 * Builds tweens that move, scale, turn, shake or bounce a transform. Each builder refuses a null
 * transform, fills a state object and passes it to Over with two functions: startup records the
 * transform's pose and prepares what depends on it, and apply works out the pose for an eased
 * progress. Startup has to run before apply, which reads what startup stored. Apply computes from
 * the recorded start, not from the previous frame, so errors do not build up.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace Tweening {
namespace {

// Rounds each component, so (1.4, 2.6, 0) becomes (1, 3, 0). Only the value being set is rounded;
// the stored start and end keep their fractions.
Vector3 Snap(const Vector3& v, bool snapping) { return snapping ? glm::round(v) : v; }

// True means the caller must stop and return an empty tween. The check has to come before Over,
// which dereferences the pointer.
bool Refuse(const Transform* transform, const char* what) {
    if (transform != nullptr) return false;
    Log::Write(LogLevel::Error, std::string("Tween ") + what + ": transform is null");
    return true;
}

// A tween over a transform: startup takes the start values, apply sets the eased progress.
// Each closure reads the transform through a handle, so a destroyed one is never touched.
template <class State>
Tween Over(Transform* transform, float duration, std::shared_ptr<State> state,
           void (*startup)(Transform&, State&), void (*apply)(Transform&, State&, float)) {
    const Ref<Transform> ref(transform);
    // Both closures share one state object, so apply sees what startup wrote, and the state lives
    // as long as either closure does.
    Tween tween = Tweens::Custom(
        [ref, state, startup] {
            if (Transform* t = ref.get()) startup(*t, *state);
        },
        [ref, state, apply](float e) {
            if (Transform* t = ref.get()) apply(*t, *state, e);
        },
        duration);
    tween.SetTarget(static_cast<const Object&>(*transform));
    return tween;
}

// Used by the move and scale tweens. The start is a placeholder until startup reads the real one.
struct VectorState {
    Vector3 start{0.f};
    Vector3 end{0.f};
    bool snapping = false;
};

// One generator with a fixed seed serves all shakes, so the same sequence of draws repeats from
// run to run. It has no lock, so shakes must start on one thread at a time.
std::mt19937& ShakeRng() {
    static std::mt19937 rng{0x5eedu};
    return rng;
}

// Three normal draws favour no direction, unlike three uniform ones, which would lean towards a
// cube's corners. Vectors close to zero are drawn again because they cannot be normalised
// reliably.
Vector3 RandomUnit() {
    std::normal_distribution<float> n(0.f, 1.f);
    for (;;) {
        const Vector3 v(n(ShakeRng()), n(ShakeRng()), n(ShakeRng()));
        if (glm::length2(v) > 1e-6f) return glm::normalize(v);
    }
}

} // namespace

// Progress is not clamped here, so an ease that overshoots carries the transform past the end:
// from 0 to 10, a progress of 1.1 gives 11.
Tween DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    if (Refuse(transform, "DOMove")) return {};
    return Over<VectorState>(
        transform, duration, std::make_shared<VectorState>(VectorState{Vector3(0.f), endValue, snapping}),
        [](Transform& t, VectorState& s) { s.start = t.position(); },
        [](Transform& t, VectorState& s, float e) { t.SetPosition(Snap(s.start + (s.end - s.start) * e, s.snapping)); });
}

// Like DOMove, but start and end are both in the parent's space.
Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    if (Refuse(transform, "DOLocalMove")) return {};
    return Over<VectorState>(
        transform, duration, std::make_shared<VectorState>(VectorState{Vector3(0.f), endValue, snapping}),
        [](Transform& t, VectorState& s) { s.start = t.localPosition(); },
        [](Transform& t, VectorState& s, float e) {
            t.SetLocalPosition(Snap(s.start + (s.end - s.start) * e, s.snapping));
        });
}

Tween DOScale(Transform* transform, const Vector3& endValue, float duration) {
    if (Refuse(transform, "DOScale")) return {};
    return Over<VectorState>(
        transform, duration, std::make_shared<VectorState>(VectorState{Vector3(0.f), endValue, false}),
        [](Transform& t, VectorState& s) { s.start = t.localScale(); },
        [](Transform& t, VectorState& s, float e) { t.SetLocalScale(s.start + (s.end - s.start) * e); });
}

Tween DOScale(Transform* transform, float endValue, float duration) {
    return DOScale(transform, Vector3(endValue), duration);
}

namespace {
// DOLookAt alone uses towards and up; it needs them to work out the end rotation at startup.
struct RotationState {
    Quaternion start{1.f, 0.f, 0.f, 0.f};
    Quaternion end{1.f, 0.f, 0.f, 0.f};
    Vector3 towards{0.f};
    Vector3 up{0.f, 1.f, 0.f};
};
// Shared by both rotation tweens. The end must be known by now: DORotateQuaternion sets it when
// building, DOLookAt during startup.
void Turn(Transform& t, RotationState& s, float e) { t.SetRotation(Quaternions::Slerp(s.start, s.end, e)); }
} // namespace

Tween DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration) {
    if (Refuse(transform, "DORotateQuaternion")) return {};
    auto state = std::make_shared<RotationState>();
    state->end = endValue;
    return Over<RotationState>(
        transform, duration, state, [](Transform& t, RotationState& s) { s.start = t.rotation(); }, Turn);
}

Tween DOLookAt(Transform* transform, const Vector3& towards, float duration, const Vector3& up) {
    if (Refuse(transform, "DOLookAt")) return {};
    auto state = std::make_shared<RotationState>();
    state->towards = towards;
    state->up = up;
    return Over<RotationState>(
        transform, duration, state,
        [](Transform& t, RotationState& s) {
            s.start = t.rotation();
            // The direction is taken once, from the position at startup. If the transform moves
            // during the tween, the end rotation does not follow.
            const Vector3 dir = s.towards - t.position();
            // Within about 1e-6 units of the target there is no usable direction, so the transform
            // keeps its rotation.
            s.end = glm::length2(dir) > 1e-12f ? Quaternions::LookRotation(dir, s.up) : s.start;
        },
        Turn);
}

namespace {

// BuildPath fills samples and distances in step: they have equal length, and entry i of one
// belongs to entry i of the other.
struct PathState {
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    int resolution = 10;
    std::vector<Vector3> samples;    // points along the path, start first
    std::vector<float> distances;    // distance along the path of each sample
};

// Runs from p1 at t = 0 to p2 at t = 1. The outer points only shape the slopes: at p1 it is (p2 -
// p0) / 2, which the neighbouring segment shares, so the joins are smooth.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

// The position at startup becomes the first point, ahead of the waypoints. With three waypoints a
// linear path has 4 samples, and a Catmull-Rom path at resolution 10 has 31.
void BuildPath(const Vector3& from, PathState& s) {
    std::vector<Vector3> points{from};
    points.insert(points.end(), s.waypoints.begin(), s.waypoints.end());
    s.samples.clear();
    s.samples.push_back(from);
    // A straight segment needs only its end point. The minimum of 1 keeps t from dividing by zero.
    const int steps = s.type == PathType::CatmullRom ? std::max(s.resolution, 1) : 1;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The curve's ends are held by mirrored control points.
        const Vector3 p0 = i == 0 ? 2.f * points[0] - points[1] : points[i - 1];
        const Vector3 p3 = i + 2 < points.size() ? points[i + 2] : 2.f * points[i + 1] - points[i];
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            s.samples.push_back(s.type == PathType::CatmullRom ? CatmullRom(p0, points[i], points[i + 1], p3, t)
                                                                : points[i] + (points[i + 1] - points[i]) * t);
        }
    }
    // A running total starting at 0. It never decreases, which the binary search in PointAt relies
    // on.
    s.distances.assign(1, 0.f);
    for (std::size_t i = 1; i < s.samples.size(); ++i)
        s.distances.push_back(s.distances.back() + glm::distance(s.samples[i - 1], s.samples[i]));
}

// Looks up the point by distance travelled, so speed does not depend on how the waypoints are
// spaced. With distances 0, 2, 10 and e = 0.5, d is 5, i is 2 and f is 3 / 8 = 0.375.
Vector3 PointAt(const PathState& s, float e) {
    // With no waypoints, or all of them at the start, the transform stays where it is.
    if (s.samples.size() < 2 || s.distances.back() <= 0.f) return s.samples.empty() ? Vector3(0.f) : s.samples.back();
    const float total = s.distances.back();
    const float d = std::clamp(e, 0.f, 1.f) * total;
    // Finds the first distance greater than d. Since the first entry is 0 and d is not negative, i
    // is at least 1 and i - 1 is valid. At d = total nothing is greater, and the last sample is
    // returned.
    const auto it = std::upper_bound(s.distances.begin(), s.distances.end(), d);
    if (it == s.distances.end()) return s.samples.back();
    const std::size_t i = static_cast<std::size_t>(it - s.distances.begin());
    const float span = s.distances[i] - s.distances[i - 1];
    const float f = span > 0.f ? (d - s.distances[i - 1]) / span : 1.f;
    return s.samples[i - 1] + (s.samples[i] - s.samples[i - 1]) * f;
}

} // namespace

Tween DOPath(Transform* transform, std::vector<Vector3> path, float duration, PathType pathType, int resolution) {
    if (Refuse(transform, "DOPath")) return {};
    auto state = std::make_shared<PathState>();
    state->waypoints = std::move(path);
    state->type = pathType;
    state->resolution = resolution;
    return Over<PathState>(
        transform, duration, state, [](Transform& t, PathState& s) { BuildPath(t.position(), s); },
        [](Transform& t, PathState& s, float e) { t.SetPosition(PointAt(s, e)); });
}

namespace {
struct ShakeState {
    Vector3 strength{0.f};
    int vibrato = 10;
    float randomness = 90.f;
    bool snapping = false;
    bool fadeOut = true;
    float duration = 0.f;
    Vector3 rest{0.f};
    std::vector<Vector3> offsets;  // one per shake, the last one back at rest
};
} // namespace

Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    if (Refuse(transform, "DOShakePosition")) return {};
    auto state = std::make_shared<ShakeState>();
    *state = ShakeState{strength, vibrato, std::clamp(randomness, 0.f, 180.f), snapping, fadeOut, duration, {}, {}};
    Tween tween = Over<ShakeState>(
        transform, duration, state,
        [](Transform& t, ShakeState& s) {
            s.rest = t.localPosition();
            // Vibrato is swings per second: 10 over 0.5 s gives 5 offsets. At least 2 are needed,
            // one swing and the return, which also keeps the fade's divisor above zero.
            const int count = std::max(static_cast<int>(static_cast<float>(s.vibrato) * s.duration), 2);
            s.offsets.clear();
            Vector3 dir = RandomUnit();
            // The distribution needs its lower bound not to exceed its upper one; the earlier
            // clamp to 0..180 ensures that.
            std::uniform_real_distribution<float> angle(-s.randomness, s.randomness);
            for (int i = 0; i + 1 < count; ++i) {
                if (i > 0) {
                    // Swing back the other way, turned by up to `randomness` degrees.
                    Vector3 axis = glm::cross(-dir, RandomUnit());
                    // A random vector nearly parallel to dir gives no usable axis. The up axis is
                    // tried next, and the X axis serves when dir is itself vertical.
                    if (glm::length2(axis) < 1e-8f) axis = glm::cross(-dir, Vector3(0.f, 1.f, 0.f));
                    if (glm::length2(axis) < 1e-8f) axis = Vector3(1.f, 0.f, 0.f);
                    dir = glm::normalize(Quaternions::AngleAxis(angle(ShakeRng()), glm::normalize(axis)) * -dir);
                }
                // With 5 offsets the factors are 1, 0.75, 0.5 and 0.25, followed by the zero
                // offset.
                const float fade = s.fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.f;
                // Multiplied per component, so an axis with zero strength does not shake.
                s.offsets.push_back(dir * s.strength * fade);
            }
            s.offsets.push_back(Vector3(0.f));
        },
        [](Transform& t, ShakeState& s, float e) {
            if (s.offsets.empty()) return;
            const float n = static_cast<float>(s.offsets.size());
            const float x = std::clamp(e, 0.f, 1.f) * n;
            // With 5 offsets, e = 0.5 gives x = 2.5: halfway from offset 1 to offset 2. At e = 1
            // the index is held at 4 and f is 1, which lands on rest.
            const auto i = std::min(static_cast<std::size_t>(x), s.offsets.size() - 1);
            const Vector3 from = i == 0 ? Vector3(0.f) : s.offsets[i - 1];
            const float f = std::min(x - static_cast<float>(i), 1.f);
            t.SetLocalPosition(Snap(s.rest + from + (s.offsets[i] - from) * f, s.snapping));
        });
    // Replaces the default ease so that the swings take equal shares of the duration.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return DOShakePosition(transform, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

namespace {
struct JumpState {
    Vector3 start{0.f};
    Vector3 end{0.f};
    float power = 0.f;
    int jumps = 1;
    bool snapping = false;
};
} // namespace

Tween DOJump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping) {
    if (Refuse(transform, "DOJump")) return {};
    // At least one jump, since zero would remove the arc altogether.
    auto state = std::make_shared<JumpState>(JumpState{Vector3(0.f), endValue, jumpPower, std::max(numJumps, 1), snapping});
    return Over<JumpState>(
        transform, duration, state, [](Transform& t, JumpState& s) { s.start = t.position(); },
        [](Transform& t, JumpState& s, float e) {
            const float hops = std::clamp(e, 0.f, 1.f) * static_cast<float>(s.jumps);
            // Progress within the current hop. With 2 jumps and power 3, e = 0.25 gives k = 0.5
            // and a lift of 3, the peak; at e = 0.5 and e = 1, k is 0 and the transform is down.
            const float k = hops - std::floor(hops);
            const float lift = 4.f * k * (1.f - k) * s.power;
            // The travel uses the unclamped progress, so an overshooting ease slides past the end
            // without lift.
            t.SetPosition(Snap(s.start + (s.end - s.start) * e + Vector3(0.f, lift, 0.f), s.snapping));
        });
}

WaitUntil WaitForCompletion(const Tween& tween) {
    // The predicate keeps its own copy of the tween. An inactive tween also ends the wait, so one
    // stopped early does not hold the waiter.
    return WaitUntil{[tween] { return !tween.IsActive() || tween.IsComplete(); }};
}

} // namespace Tweening

#pragma once
// Tweens of scene transforms. Each one is tagged with its transform (Tweens::Kill(transform) stops
// it) and ends quietly, without callbacks, once the transform is destroyed. Start values are
// taken when the tween starts. A null transform gives an empty handle and an error line.
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

#include <vector>

class Transform;

namespace Tweening {

enum class PathType { Linear, CatmullRom };

// World position.
Tween DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
// Local scale.
Tween DOScale(Transform* transform, const Vector3& endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
// World rotation, along the shortest arc.
Tween DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
// Turns the forward axis towards a world point (taken at the start), no axis locked.
Tween DOLookAt(Transform* transform, const Vector3& towards, float duration, const Vector3& up = Vectors::up);
// Moves through the points (from where the transform is) at an even speed along the path:
// straight segments, or a smooth curve through the points sampled `resolution` times per segment.
Tween DOPath(Transform* transform, std::vector<Vector3> path, float duration, PathType pathType = PathType::Linear,
             int resolution = 10);
// Shakes the local position around where it was and comes back to rest there. `vibrato`
// shakes per second; `randomness` (0..180 degrees) how far each shake turns from the last.
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                      float randomness = 90.f, bool snapping = false, bool fadeOut = true);
// Moves the world position to endValue in numJumps hops of jumpPower height.
Tween DOJump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping = false);

// For a routine: co_await WaitForCompletion(tween) resumes once it has completed or been killed.
WaitUntil WaitForCompletion(const Tween& tween);

} // namespace Tweening

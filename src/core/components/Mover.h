#pragma once
// Moves the object: after a target that may itself move, to a point, or along a path.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

#include <functional>
#include <vector>

class Mover : public MonoBehaviour {
public:
    using Callback = std::function<void()>;
    ~Mover() override;

    // Catches a moving target: each update the object stands at the eased share of the way from
    // where it started to where the target is now.
    void MoveTo(Transform* target, float duration, Tweening::Ease ease, Callback onMoveOver = {});
    void MoveTo(const Vector3& pos, float duration, Tweening::Ease ease, Callback onMoveOver = {});
    void MoveToByCurvePath(const std::vector<Vector3>& path, Tweening::PathType pathType, float duration,
                           Tweening::Ease ease, Callback onMoveOver = {});

protected:
    Vector3 _startPos{0.f};
};

#pragma once
// A line on the ground from the player to a target, its texture scrolling along it, both ends kept
// on their objects each frame while it is shown.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <string>
#include <vector>

namespace Tutorial {

class GuideLine : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _lineRollingSpeed, _lineYOffset)
    ~GuideLine() override;

    bool ShowToTarget(Transform* target);
    void Show(Transform* start, Transform* target);
    void Hide();
    void StopFollow();
    void SetLine(const Vector3& start, const Vector3& end);

    float lineXOffset() const { return _lineXOffset; }
    bool isFollowing() const { return _following; }
    Material* lineMaterial() const { return _lineMaterial; }
    LineRenderer* lineRenderer() const { return _lineRenderer; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    LineRenderer* _lineRenderer = nullptr;
    float _lineRollingSpeed = 1.f;
    Material* _lineMaterial = nullptr;
    float _lineXOffset = 0.f;
    float _lineYOffset = 0.2f;
    // The follow step, run from Update while set.
    bool _following = false;
    Ref<Transform> _followStart;
    Ref<Transform> _followTarget;
};

} // namespace Tutorial

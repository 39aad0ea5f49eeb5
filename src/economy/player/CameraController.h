#pragma once
// The follow camera's rig, reachable as its single instance: it can visit a point of interest
// (its target flies there, stays, and flies back) and be put back at rest at once.
#include "core/util/TweenParameter.h"
#include "platform/controls/VirtualCamera.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

class CameraController : public VorLabs::SingletonMonoBase<CameraController> {
public:
    HATCH_FIELDS(MonoBehaviour, _virtualCamera, _cameraTarget, _moveParam, _stayParam)
    ~CameraController() override;

    void Awake() override;
    void OnDestroy() override;

    // The camera follows and looks at its target again; the rig is back under its parent where it woke.
    void ResetCamera();
    // Flies the camera target to target, stays, and flies it back; then onComplete. A running trip
    // is cut off first and its onComplete never runs.
    void MoveToTarget(Transform* target, const Action<>& onComplete);

private:
    Ref<VirtualCamera> _virtualCamera;
    Ref<Transform> _cameraTarget;
    Vector3 _initialLocalPosition{0.f};
    Quaternion _initialLocalRotation{1.f, 0.f, 0.f, 0.f};
    Ref<Transform> _initialParent;
    TweenParameter<Tweening::Ease> _moveParam{1.f, Tweening::Ease::InOutSine};
    float _stayParam = 1.f;
    Tweening::Sequence _moveToTargetSequence;
};

} // namespace GameLogic

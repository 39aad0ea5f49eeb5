/*
 * Runs the camera's round trip to a point of interest as one tween sequence. Awake records the
 * rig's parent and local pose, which MoveToTarget and ResetCamera use to bring it back, so both
 * need Awake to have run.
 */
#include "economy/player/CameraController.h"

#include "platform/lang/Log.h"
#include "platform/tween/TransformTweens.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::CameraController);

CameraController::~CameraController() = default;

void CameraController::Awake() {
    SingletonMonoBase::Awake();
    _initialParent = transform()->parent();
    _initialLocalPosition = transform()->localPosition();
    _initialLocalRotation = transform()->localRotation();
}

void CameraController::OnDestroy() {
    // Killed without completing, so the trip's onComplete does not run during teardown.
    _moveToTargetSequence.Kill(false);
    SingletonMonoBase::OnDestroy();
}

void CameraController::ResetCamera() {
    if (VirtualCamera* camera = _virtualCamera.get()) {
        camera->Follow = _cameraTarget;
        camera->LookAt = _cameraTarget;
    }
    // The recorded pose is local to this parent, so the parent is restored before the pose.
    transform()->SetParent(_initialParent.get(), false);
    transform()->SetLocalPosition(_initialLocalPosition);
    transform()->SetLocalRotation(_initialLocalRotation);
}

void CameraController::MoveToTarget(Transform* target, const Action<>& onComplete) {
    if (target == nullptr) {
        // The caller waits for the trip's end (the tutorial keeps the joystick off until then).
        Debug::LogError("CameraController.MoveToTarget: target is null");
        onComplete.SafeInvoke();
        return;
    }
    _moveToTargetSequence.Kill(false);
    // The world pose is kept, so leaving the parent does not make the view jump.
    transform()->SetParent(nullptr, true);

    const Ref<CameraController> self(this);
    Tweening::Sequence sequence = Tweening::Tweens::NewSequence();
    // With the default fields the trip takes 1 s out, 1 s of stay and 1 s back, so onComplete runs
    // after about 3 s.
    sequence.Append(Tweening::DOMove(_cameraTarget.get(), target->position(), _moveParam.duration).SetEase(_moveParam.ease));
    sequence.AppendInterval(_stayParam);
    sequence.AppendCallback([self] {
        if (CameraController* c = self.get()) c->transform()->SetParent(c->_initialParent.get(), true);
    });
    sequence.Append(
        Tweening::DOLocalMove(_cameraTarget.get(), _initialLocalPosition, _moveParam.duration).SetEase(_moveParam.ease));
    sequence.OnComplete([onComplete] { onComplete.SafeInvoke(); });
    _moveToTargetSequence = sequence;
}

} // namespace GameLogic

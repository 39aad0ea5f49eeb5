#pragma once
// Walks the character under the joystick: each frame it moves the character controller at
// MoveSpeed in the joystick's direction (x right, y forward), turns the character to face where
// it goes and tells the body's animator how fast it moves ("Speed").
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Physics/Collider.h"

namespace GameLogic::Player {

class ThirdPersonController : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, MoveSpeed)
    ~ThirdPersonController() override;

    // World units per second at full tilt.
    float MoveSpeed = 2.f;

    // The animator it drives (the current body's); none drives nothing.
    void SetAnimator(Animator* animator) { _animator = animator; }
    Animator* GetAnimator() const { return _animator.get(); }

    void Awake() override;
    void Update() override;

private:
    Ref<CharacterController> _controller;
    Ref<Animator> _animator;
};

} // namespace GameLogic::Player

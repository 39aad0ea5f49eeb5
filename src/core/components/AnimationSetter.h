#pragma once
// Plays, each time the component is enabled, the animation state named after an asset object.
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

class AnimationSetter : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _animationAsset)
    ~AnimationSetter() override;

    void OnEnable() override;
    void Update() override {}

protected:
    Ref<GameObject> _animationAsset;
    Ref<Animator> _animator;
};

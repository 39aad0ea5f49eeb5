/*
 * Looks up the Animator afresh on enable and plays the state whose name equals the asset object's
 * name.
 */
#include "core/components/AnimationSetter.h"

HATCH_REGISTER_COMPONENT(AnimationSetter);

AnimationSetter::~AnimationSetter() = default;

void AnimationSetter::OnEnable() {
    GameObject* asset = _animationAsset.get();
    if (asset == nullptr) return;
    _animator = GetComponent<Animator>();
    if (Animator* animator = _animator.get()) animator->Play(asset->name());
}

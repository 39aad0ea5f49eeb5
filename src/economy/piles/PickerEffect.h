#pragma once
// The collect burst both pickers play: the effect object moved to the start, its end fixer aimed
// at the target, the first burst sized, and the effect restarted.
#include "core/components/ParticleEndPosFixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

namespace GameLogic::PickerEffect {

// The end fixer among fx's children (inactive ones too) and its particle system; none without fx.
void Find(GameObject* fx, Ref<ParticleEndPosFixer>& fixer, Ref<ParticleSystem>& particle);

// Nothing for a count <= 0 or with the target, fx, fixer or particle system missing. A missing
// start plays from the target.
void Play(GameObject* fx, ParticleEndPosFixer* fixer, ParticleSystem* particle, Transform* target, Transform* create,
          int count);

} // namespace GameLogic::PickerEffect

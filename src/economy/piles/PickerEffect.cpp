/*
 * Find looks up the parts of a collect effect, and Play takes them back as arguments for each
 * replay; no state is kept here between calls.
 */
#include "economy/piles/PickerEffect.h"

namespace GameLogic::PickerEffect {

void Find(GameObject* fx, Ref<ParticleEndPosFixer>& fixer, Ref<ParticleSystem>& particle) {
    fixer = fx != nullptr ? fx->GetComponentInChildren<ParticleEndPosFixer>(true) : nullptr;
    ParticleEndPosFixer* found = fixer.get();
    particle = found != nullptr ? found->GetComponent<ParticleSystem>() : nullptr;
}

void Play(GameObject* fx, ParticleEndPosFixer* fixer, ParticleSystem* particle, Transform* target, Transform* create,
          int count) {
    if (count <= 0 || target == nullptr || fx == nullptr || fixer == nullptr || particle == nullptr) return;
    const Transform* from = create != nullptr ? create : target;
    fx->transform()->SetPositionAndRotation(from->position(), from->rotation());
    fixer->objEnd = target->gameObject();
    // The burst is a local copy, so the new count reaches the emitter only through SetBurst.
    ParticleSystem::Burst burst = particle->emission.GetBurst(0);
    burst.count = count;
    particle->emission.SetBurst(0, burst);
    // Off and then on, so an effect that is already active still goes through a fresh activation.
    fx->SetActive(false);
    fx->SetActive(true);
    particle->Play();
}

} // namespace GameLogic::PickerEffect

#pragma once
// The scene's collect effect for diamonds: a burst of particles from where the diamonds lay to the
// target, bent onto it by the effect's end fixer, and the credit to the wallet.
#include "core/components/ParticleEndPosFixer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/ParticleSystem.h"


namespace GameLogic {

class DiamondPicker : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _maxEffectCount, _fx)

    // Plays the effect (when the scene has a picker) from `create` (else from `target`) with at
    // most the picker's maximum of particles, then credits the wallet.
    static void Pick(int count, Transform* target, int effectCount, Transform* create);
    // The scene's picker, or none.
    static DiamondPicker* Current() { return _picker.get(); }

    // Nothing for a count <= 0 or with the target or the effect missing.
    void PlayEffect(Transform* target, Transform* create, int count);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    int _maxEffectCount = 10;
    Ref<GameObject> _fx;
    static inline Ref<DiamondPicker> _picker;
    Ref<ParticleEndPosFixer> _fixer;
    Ref<ParticleSystem> _particle;
};

} // namespace GameLogic

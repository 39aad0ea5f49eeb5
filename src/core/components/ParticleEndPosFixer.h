#pragma once
// Bends the object's live particles onto an end point (an object, else a position): from the age
// `timeDelay` on, each particle's own path is blended towards the end by the curve's weight over
// the rest of its life, and it dies on the end point when the weight reaches 1.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/ParticleSystem.h"

#include <vector>

class ParticleEndPosFixer : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, objEnd, posEnd, timeDelay, ani)
    ~ParticleEndPosFixer() override;

    Ref<GameObject> objEnd;
    Vector3 posEnd{0.f};
    float timeDelay = 0.f;
    // Bend weight over the bend's normalised time.
    AnimationCurve ani;

    void Awake() override;
    // Counts how far the particles have aged since the last bend.
    void Update() override;
    void FixedUpdate() override;

    // The particle's next position. `step` is how much it aged since the weight was last applied.
    // False (and the particle left alone) until its bend begins.
    static bool Bend(ParticleSystem::Particle& particle, const Vector3& end, float timeDelay, float step,
                     const AnimationCurve& curve);

    int CurrentParticleCount() const { return _cntCurParticles; }

protected:
    Ref<ParticleSystem> _tgtPs;
    std::vector<ParticleSystem::Particle> _arrParticle;
    int _cntCurParticles = 0;

private:
    // Particle time since the last bend.
    float _agedSinceBend = 0.f;
};

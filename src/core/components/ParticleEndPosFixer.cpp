#include "core/components/ParticleEndPosFixer.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

HATCH_REGISTER_COMPONENT(ParticleEndPosFixer);

namespace {

// The weight applied last is undone by dividing by 1 - weight: it must stay short of 1.
constexpr float kMaxUndoneWeight = 0.999f;

} // namespace

ParticleEndPosFixer::~ParticleEndPosFixer() = default;

void ParticleEndPosFixer::Awake() {
    _tgtPs = GetComponent<ParticleSystem>();
    if (ParticleSystem* ps = _tgtPs.get()) {
        _arrParticle.resize(static_cast<std::size_t>(std::max(ps->main.maxParticles, 0)));
        ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    }
}

// Frames and physics steps do not keep pace: a frame may age the particles with no step between,
// or two steps may see one frame. The bend undoes the weight of the age the particles really had.
void ParticleEndPosFixer::Update() {
    const ParticleSystem* ps = _tgtPs.get();
    if (ps != nullptr && ps->isActiveAndEnabled() && !ps->isPaused())
        _agedSinceBend += Time::deltaTime() * ps->main.simulationSpeed;
}

bool ParticleEndPosFixer::Bend(ParticleSystem::Particle& particle, const Vector3& end, float timeDelay,
                               float step, const AnimationCurve& curve) {
    const float remaining = particle.remainingLifetime;
    const float span = particle.startLifetime - timeDelay;
    if (!(span > 0.f)) return false;
    const float now = 1.f - remaining / span;
    if (!(now > 0.f)) return false;
    // The weight applied at the last bend; none was applied before the bend began. Judging the
    // start by the last bend's time instead would leave a particle unbent for one bend and then
    // undo a weight it never had, which shifts its whole path when steps are uneven.
    const float before = 1.f - (remaining + step) / span;
    const float c = before > 0.f ? std::min(curve.Evaluate(before), kMaxUndoneWeight) : 0.f;
    const float w = std::clamp(curve.Evaluate(now), 0.f, 1.f);
    const Vector3 unbent = (particle.position - end * c) / (1.f - c);
    particle.position = unbent + (end - unbent) * w;
    particle.angularVelocity3D = Vector3(0.f);
    return true;
}

void ParticleEndPosFixer::FixedUpdate() {
    ParticleSystem* ps = _tgtPs.get();
    const float step = _agedSinceBend;
    _agedSinceBend = 0.f;
    if (ps == nullptr || !ps->isPlaying() || _arrParticle.empty()) return;
    _cntCurParticles = ps->GetParticles(_arrParticle);
    const GameObject* endObject = objEnd.get();
    const Vector3 end = endObject != nullptr ? endObject->transform()->position() : posEnd;
    for (int i = 0; i < _cntCurParticles; ++i)
        Bend(_arrParticle[static_cast<std::size_t>(i)], end, timeDelay, step, ani);
    ps->SetParticles(_arrParticle.data(), _cntCurParticles);
}

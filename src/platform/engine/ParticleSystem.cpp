/*
 * Keeps a list of live particles and advances it from Update through Simulate, which ages and
 * moves them before emitting new ones. Emission by rate, by burst and by direct call ends in
 * EmitOne, where the particle cap is applied. Three flags drive it: emitting_ lets Simulate create
 * particles, playing_ lasts until a finished run's last particle dies, and paused_ freezes
 * everything.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

HATCH_REGISTER_COMPONENT(ParticleSystem);

// Defined here so that code using the type also links its registration.
ParticleSystem::~ParticleSystem() = default;

ParticleSystem::Burst ParticleSystem::EmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) return Burst{0.f, 0, 0, 0.f};
    return bursts[static_cast<std::size_t>(index)];
}

void ParticleSystem::EmissionModule::SetBurst(int index, const Burst& burst) {
    if (index < 0 || index >= burstCount()) return;
    bursts[static_cast<std::size_t>(index)] = burst;
}

void ParticleSystem::Play() {
    // Resuming keeps the clock, the rate carry and emitting_ as Pause left them, so a run that had
    // finished emitting does not start again.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    rateCarry_ = 0.f;
    // Bursts at time 0 go off with the first frame's step; one at exactly 0 fires now.
    EmitBursts(-1.f, 0.f);
}

// With StopEmitting the live particles stay and Simulate goes on ageing them until they die.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    time_ = 0.f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    const Transform* t = transform();
    Particle p;
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // In world space the emitter's pose is baked in at birth, so moving the emitter later leaves
    // the particle alone; in local space it starts at the origin.
    p.position = world && t != nullptr ? t->position() : Vector3(0.f);
    const Vector3 forward = world && t != nullptr ? t->forward() : Vectors::forward;
    p.velocity = forward * main.startSpeed;
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    p.startSize = main.startSize;
    if (p.remainingLifetime > 0.f) particles_.push_back(p);
}

// Bursts whose time falls in (from, to] within the current cycle.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!emission.enabled) return;
    for (const Burst& b : emission.bursts) {
        const int cycles = std::max(b.cycleCount, 1);
        for (int c = 0; c < cycles; ++c) {
            const float at = b.time + static_cast<float>(c) * std::max(b.repeatInterval, 0.f);
            // The open lower end makes a burst on the border of two steps fire once. With time 1,
            // three cycles and interval 0.5, the bursts come at 1, 1.5 and 2.
            if (at > from && at <= to) Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0.f) return;
    // Age and move what is alive, then emit for the step.
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });

    if (emitting_) {
        const float duration = std::max(main.duration, 0.0001f);
        float from = time_;
        float left = seconds;
        while (left > 0.f && emitting_) {
            // Cut at the cycle's end, so a long step is played cycle by cycle: with duration 5, a
            // step of 2 from 4 runs 4 to 5, then 0 to 1.
            const float step = std::min(left, duration - from);
            const float to = from + step;
            if (emission.enabled && emission.rateOverTime > 0.f) {
                // Fractions carry over between steps: rate 10 with steps of 0.016 adds 0.16 each,
                // so the seventh reaches 1.12, emits one and keeps 0.12.
                rateCarry_ += emission.rateOverTime * step;
                const int n = static_cast<int>(std::floor(rateCarry_));
                rateCarry_ -= static_cast<float>(n);
                Emit(n);
            }
            EmitBursts(from, to);
            left -= step;
            from = to;
            if (from >= duration) {
                if (main.loop) {
                    from = 0.f;
                    // The next pass starts from 0 and excludes it, so bursts at 0 must fire here.
                    EmitBursts(-1.f, 0.f);
                } else {
                    emitting_ = false;
                }
            }
        }
        time_ = emitting_ ? from : duration;
    }
    // A finished run holds its time at duration until the last particle is gone, then rewinds.
    if (!emitting_ && playing_ && particles_.empty()) {
        playing_ = false;
        time_ = 0.f;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(Time::deltaTime() * main.simulationSpeed); }

int ParticleSystem::GetParticles(Particle* out, int size) const {
    if (out == nullptr || size <= 0) return 0;
    const int n = std::min(size, particleCount());
    std::copy_n(particles_.begin(), n, out);
    return n;
}

// The vector's current size is the limit; it is never grown, and elements past the returned count
// keep their old values.
int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    if (out.empty()) return 0;
    return GetParticles(out.data(), static_cast<int>(out.size()));
}

void ParticleSystem::SetParticles(const Particle* in, int size) {
    particles_.clear();
    if (in == nullptr || size <= 0) return;
    // The cap applies before dead entries are dropped, so fewer than n may remain.
    const int n = std::min(size, std::max(main.maxParticles, 0));
    for (int i = 0; i < n; ++i)
        if (in[i].remainingLifetime > 0.f) particles_.push_back(in[i]);
}

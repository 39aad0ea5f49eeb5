#pragma once
// A particle system stand-in that really keeps its particles: it emits at its rate and in bursts,
// ages and moves them every frame in game time, and lets game code read and rewrite the live
// buffer. The desktop front end draws each live particle as a small square in the start colour.
// New particles start at the emitter and fly along its forward axis.
#include "platform/engine/ComponentRegistry.h"

#include <cstdint>
#include <vector>

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
public:
    ~ParticleSystem() override;
    struct Particle {
        Vector3 position{0.f};
        Vector3 velocity{0.f};
        Vector3 angularVelocity3D{0.f};
        Vector3 rotation3D{0.f};
        float startLifetime = 0.f;
        float remainingLifetime = 0.f;
        float startSize = 1.f;
    };

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        // The tint of new particles (r, g, b, a).
        Vector4 startColor{1.f};
        HATCH_STRUCT_FIELDS(duration, loop, startLifetime, startSpeed, startSize, maxParticles, playOnAwake,
                            simulationSpeed, simulationSpace, startColor)
    };

    struct Burst {
        float time = 0.f;
        int count = 30;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
        HATCH_STRUCT_FIELDS(time, count, cycleCount, repeatInterval)
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<Burst> bursts;
        HATCH_STRUCT_FIELDS(enabled, rateOverTime, bursts)

        int burstCount() const { return static_cast<int>(bursts.size()); }
        // A zero burst for an index out of range.
        Burst GetBurst(int index) const;
        // Out of range is ignored.
        void SetBurst(int index, const Burst& burst);
    };

    HATCH_FIELDS(Behaviour, main, emission)

    MainModule main;
    EmissionModule emission;

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Adds particles at once (capped by maxParticles), playing or not.
    void Emit(int count);
    // Moves the system on by `seconds` as the frame does (for tests and tools).
    void Simulate(float seconds);

    // Emitting, or (after a non-looping run) its particles still alive.
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of `duration`.
    float time() const { return time_; }

    // Copies up to `size` live particles into `out`; returns how many.
    int GetParticles(Particle* out, int size) const;
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `size` of `in`; ones with no remaining life die.
    void SetParticles(const Particle* in, int size);
    void SetParticles(const std::vector<Particle>& in) { SetParticles(in.data(), static_cast<int>(in.size())); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    float time_ = 0.f;
    float rateCarry_ = 0.f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

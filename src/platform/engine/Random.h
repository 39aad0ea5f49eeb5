#pragma once
// The engine's shared random source: every draw of the game comes from here, so a run started
// with the same seed plays the same game. It starts from a fixed seed (Engine::Reset goes back
// to it); a run that wants a different game each time seeds it from the device.
// The draws are computed here, not by the standard distributions, so a seed gives the same
// numbers with any standard library.
#include "platform/engine/Math.h"

#include <cstdint>

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 20240611u;

    Random() = delete;

    static void InitState(std::uint32_t seed);
    // The seed the source was last started from.
    static std::uint32_t seed();

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included; min when max is not above it.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [min, max); min when max is not above it.
    static int Range(int minInclusive, int maxExclusive);
    // A raw 32-bit draw (for seeding a generator of one's own).
    static std::uint32_t NextUInt();
    // A uniformly random point on the unit sphere.
    static Vector3 onUnitSphere();
    // A uniformly random rotation.
    static Quaternion rotationUniform();
};

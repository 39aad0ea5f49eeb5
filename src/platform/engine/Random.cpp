/*
 * Draws every value from one seeded generator behind a mutex. The other draws are built on
 * NextUInt, which locks for a single draw, so a caller must not already hold the lock. The
 * sequence depends on how many draws came before, so adding or reordering draws changes what a
 * seed gives.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>

namespace {

struct Source {
    std::mutex lock;
    std::mt19937 rng{Random::kDefaultSeed};
    std::uint32_t seed = Random::kDefaultSeed;
};

Source& S() {
    static Source s;
    return s;
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    Source& s = S();
    std::lock_guard guard(s.lock);
    s.rng.seed(seed);
    s.seed = seed;
}

std::uint32_t Random::seed() {
    Source& s = S();
    std::lock_guard guard(s.lock);
    return s.seed;
}

std::uint32_t Random::NextUInt() {
    Source& s = S();
    std::lock_guard guard(s.lock);
    // mt19937's output is fixed by the standard for every library.
    return static_cast<std::uint32_t>(s.rng());
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 as well.
    return static_cast<float>(NextUInt() >> 8) / 16777215.f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns here. No draw is used up.
    if (!(minInclusive < maxInclusive)) return minInclusive;
    const float v = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding can carry the sum just past a bound.
    return std::clamp(v, minInclusive, maxInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference of two ints can overflow an int. For a span of 6, 2^32 %
    // 6 is 4, so draws from 4294967292 up are thrown away.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = NextUInt();
    while (draw >= limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z does not crowd the
    // poles.
    const float z = Range(-1.f, 1.f);
    const float phi = Range(0.f, 2.f * std::numbers::pi_v<float>);
    const float rxy = std::sqrt(std::max(0.f, 1.f - z * z));
    return Vector3(rxy * std::cos(phi), rxy * std::sin(phi), z);
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: uniform over the rotations.
    const float u1 = value();
    // Separate statements fix the order of the draws.
    const float a = 2.f * std::numbers::pi_v<float> * value();
    const float b = 2.f * std::numbers::pi_v<float> * value();
    const float s1 = std::sqrt(1.f - u1);
    const float s2 = std::sqrt(u1);
    return glm::normalize(Quaternion(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

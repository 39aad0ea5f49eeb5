#pragma once
// The accumulators that eggs and spawners pass through the global buffs. Every buff adds to the
// "Add" fields or multiplies the "Mul" fields; the getters then apply the sums before the products,
// so the result does not depend on the order of the buffs.
#include "platform/lang/BigInteger.h"

namespace GameLogic::Buff {

// What a spawner's dropped eggs are worth and how often it drops one.
struct EggSpawnerBuffInfo {
    BigInteger eggPrice;
    BigInteger eggPriceAdd;
    double eggPriceMul = 1.0;
    float spawnInterval = 0.f;
    float spawnIntervalAdd = 0.f;
    float spawnIntervalMul = 1.f;

    EggSpawnerBuffInfo(BigInteger baseEggPrice, float baseSpawnInterval);

    // (price + additions) x product of multipliers, the fraction dropped.
    BigInteger GetEggPrice() const;
    // (interval + additions) x product of multipliers, never below 0.1 s.
    float GetSpawnInterval() const;
};

// What a shop egg costs and how long it incubates.
struct EggBuffInfo {
    BigInteger eggPrice;
    BigInteger eggPriceAdd;
    double eggPriceMul = 1.0;
    float incubationSeconds = 0.f;
    float incubationSecondsAdd = 0.f;
    float incubationSecondsMul = 1.f;

    EggBuffInfo(BigInteger baseEggPrice, float baseIncubationSeconds);

    BigInteger GetEggPrice() const;
    float GetIncubationSeconds() const;
};

} // namespace GameLogic::Buff

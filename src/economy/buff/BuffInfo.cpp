#include "economy/buff/BuffInfo.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace GameLogic::Buff {

namespace {

// The price goes through a double as designed; only when that product leaves the double range
// (a huge sum, or multipliers that overflow) is it computed exactly, so a price never throws.
BigInteger ScalePrice(const BigInteger& price, const BigInteger& add, double mul) {
    const BigInteger sum = price + add;
    const double scaled = sum.ToDouble() * mul;
    if (std::isfinite(scaled)) return BigInteger::FromDouble(scaled);
    if (std::isnan(mul)) return BigInteger(0);
    if (std::isinf(mul)) mul = std::copysign(DBL_MAX, mul);
    int exponent = 0;
    const double mantissa = std::frexp(mul, &exponent); // mul = mantissa * 2^exponent
    BigInteger product = sum * BigInteger::FromDouble(std::ldexp(mantissa, 53));
    exponent -= 53;
    if (exponent >= 0) product *= BigInteger::Pow(BigInteger(2), exponent);
    else product /= BigInteger::Pow(BigInteger(2), -exponent); // toward zero, like the double path
    return product;
}

float ClampSeconds(float seconds) {
    if (!(seconds >= 0.1f)) return 0.1f; // NaN too
    return seconds > FLT_MAX ? FLT_MAX : seconds;
}

} // namespace

EggSpawnerBuffInfo::EggSpawnerBuffInfo(BigInteger baseEggPrice, float baseSpawnInterval)
    : eggPrice(std::move(baseEggPrice)), spawnInterval(baseSpawnInterval) {}

BigInteger EggSpawnerBuffInfo::GetEggPrice() const { return ScalePrice(eggPrice, eggPriceAdd, eggPriceMul); }

float EggSpawnerBuffInfo::GetSpawnInterval() const {
    return ClampSeconds((spawnInterval + spawnIntervalAdd) * spawnIntervalMul);
}

EggBuffInfo::EggBuffInfo(BigInteger baseEggPrice, float baseIncubationSeconds)
    : eggPrice(std::move(baseEggPrice)), incubationSeconds(baseIncubationSeconds) {}

BigInteger EggBuffInfo::GetEggPrice() const { return ScalePrice(eggPrice, eggPriceAdd, eggPriceMul); }

float EggBuffInfo::GetIncubationSeconds() const {
    return ClampSeconds((incubationSeconds + incubationSecondsAdd) * incubationSecondsMul);
}

} // namespace GameLogic::Buff

#pragma once
// The eight kinds of global buff. "EggPrice" kinds change what a spawner's dropped eggs are worth,
// "EggShopPrice" kinds what the shop's eggs cost; the others change spawn intervals and incubation
// times. Each has one number, `value`, added to or multiplied into its accumulator field.
#include "economy/buff/BuffBase.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace GameLogic::Buff {

namespace detail {
// Invariant number reading: surrounding white space, an optional sign, a point as decimal
// separator. Throw FormatException / OverflowException; non-finite values do not read.
int ParseId(std::string_view text);
void ParseValue(std::string_view text, BigInteger& out);
void ParseValue(std::string_view text, double& out);
void ParseValue(std::string_view text, float& out);
std::string SaveString(std::string_view kindName, int id, const BigInteger& value);
std::string SaveString(std::string_view kindName, int id, double value);
std::string SaveString(std::string_view kindName, int id, float value);
bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, BigInteger& value);
bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, double& value);
bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, float& value);
} // namespace detail

// The save string and its reading, shared by the kinds.
template <class Kind, class V>
class ValueBuff : public BuffBase {
public:
    V value{};

    std::string GetSaveData() const override { return detail::SaveString(TypeFullNameOf<Kind>(), Id(), value); }
    bool SetSaveData(const std::vector<std::string>& values) override {
        return detail::ReadSaveData(*this, values, value);
    }
};

class AddEggPriceBuff final : public ValueBuff<AddEggPriceBuff, BigInteger> {
public:
    using BuffBase::Calculate;
    void Calculate(EggSpawnerBuffInfo& info) const override { info.eggPriceAdd += value; }
};

class MulEggPriceBuff final : public ValueBuff<MulEggPriceBuff, double> {
public:
    using BuffBase::Calculate;
    void Calculate(EggSpawnerBuffInfo& info) const override { info.eggPriceMul *= value; }
};

class AddSpawnIntervalBuff final : public ValueBuff<AddSpawnIntervalBuff, float> {
public:
    using BuffBase::Calculate;
    void Calculate(EggSpawnerBuffInfo& info) const override { info.spawnIntervalAdd += value; }
};

class MulSpawnIntervalBuff final : public ValueBuff<MulSpawnIntervalBuff, float> {
public:
    using BuffBase::Calculate;
    void Calculate(EggSpawnerBuffInfo& info) const override { info.spawnIntervalMul *= value; }
};

class AddEggShopPriceBuff final : public ValueBuff<AddEggShopPriceBuff, BigInteger> {
public:
    void Calculate(EggSpawnerBuffInfo&) const override {}
    void Calculate(EggBuffInfo& info) const override { info.eggPriceAdd += value; }
};

class MulEggShopPriceBuff final : public ValueBuff<MulEggShopPriceBuff, double> {
public:
    void Calculate(EggSpawnerBuffInfo&) const override {}
    void Calculate(EggBuffInfo& info) const override { info.eggPriceMul *= value; }
};

class AddIncubationTimeBuff final : public ValueBuff<AddIncubationTimeBuff, float> {
public:
    void Calculate(EggSpawnerBuffInfo&) const override {}
    void Calculate(EggBuffInfo& info) const override { info.incubationSecondsAdd += value; }
};

class MulIncubationTimeBuff final : public ValueBuff<MulIncubationTimeBuff, float> {
public:
    void Calculate(EggSpawnerBuffInfo&) const override {}
    void Calculate(EggBuffInfo& info) const override { info.incubationSecondsMul *= value; }
};

// The kind whose full name this is ("GameLogic.Buff.MulEggPriceBuff", exact case), or none.
const std::type_info* FindBuffKind(std::string_view fullName);
// A new buff of that kind (id 0), or none when the type is not one of the kinds above.
std::unique_ptr<BuffBase> MakeBuff(const std::type_info& kind);

} // namespace GameLogic::Buff

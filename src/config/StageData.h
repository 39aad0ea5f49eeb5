#pragma once
// The stage's starting money and diamonds and what one model of a pile or a box stands for.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class StageData final : public Record<StageData> {
public:
    static constexpr std::string_view ClassName = "StageData";

    ::BigInteger InitMoney;
    int InitDiamond = 0;
    std::vector<::BigInteger> LstMoneyPerModel;
    std::vector<int> LstEggCountPerModel;

    StageData() = default;
    explicit StageData(const nlohmann::json& node);
    static StageData DeserializeStageData(const nlohmann::json& node) { return StageData(node); }

    static constexpr auto Fields() {
        return std::tuple{Field("InitMoney", &StageData::InitMoney),
                          Field("InitDiamond", &StageData::InitDiamond),
                          Field("LstMoneyPerModel", &StageData::LstMoneyPerModel),
                          Field("LstEggCountPerModel", &StageData::LstEggCountPerModel)};
    }
};

} // namespace cfg

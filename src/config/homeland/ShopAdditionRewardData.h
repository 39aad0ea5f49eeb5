/*
 * One record holds two pools, normal and rare, each beside its own list of float weights. It
 * stores the lists as given and does no drawing itself. The JSON constructor fills it, with
 * Fields() tying names to members.
 */
#pragma once
// The extra reward the homeland's sale office draws on a sale. Pools and weight lists are
// matched by position; their lengths are not checked here.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg::Homeland {

class ShopAdditionRewardData final : public Record<ShopAdditionRewardData> {
public:
    static constexpr std::string_view ClassName = "Homeland.ShopAdditionRewardData";

    // Entry 2 here goes with entry 2 of LstNormalRewardWeight. Removing entry 1 from this list
    // alone would move the old entry 2 onto weight 1, so edit both lists together.
    std::vector<ResourcePtr> LstNormalRewardPool;
    std::vector<float> LstNormalRewardWeight;
    std::vector<ResourcePtr> LstRareRewardPool;
    // Nothing here scales the weights to a fixed total, so a draw should use their sum: 1 and 3
    // give chances of 1/4 and 3/4.
    std::vector<float> LstRareRewardWeight;
    int TriggerInsuranceTimes = 0;

    ShopAdditionRewardData() = default;
    explicit ShopAdditionRewardData(const nlohmann::json& node);
    static ShopAdditionRewardData DeserializeShopAdditionRewardData(const nlohmann::json& node) {
        return ShopAdditionRewardData(node);
    }

    // The normal and rare lists have matching types, so a crossed pair of member pointers would
    // compile and swap the pools.
    static constexpr auto Fields() {
        return std::tuple{Field("LstNormalRewardPool", &ShopAdditionRewardData::LstNormalRewardPool),
                          Field("LstNormalRewardWeight", &ShopAdditionRewardData::LstNormalRewardWeight),
                          Field("LstRareRewardPool", &ShopAdditionRewardData::LstRareRewardPool),
                          Field("LstRareRewardWeight", &ShopAdditionRewardData::LstRareRewardWeight),
                          Field("TriggerInsuranceTimes", &ShopAdditionRewardData::TriggerInsuranceTimes)};
    }
};

} // namespace cfg::Homeland

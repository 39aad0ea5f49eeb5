/*
 * Models a shop row as a tree: a level holds refresh data, which holds quality weights, each of
 * which holds addition weights. Children are stored by value, so the classes are defined from the
 * leaves up and copying a level copies its whole tree. ToString and ResolveRef on a level descend
 * through the Fields() lists into the nested records.
 */
#pragma once
// One level of the egg shop, with the weights by which its queue draws qualities and then additions.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class AdditionWeightData final : public Record<AdditionWeightData> {
public:
    static constexpr std::string_view ClassName = "AdditionWeightData";

    EnumAddition Addition{};
    float Weight = 0;

    AdditionWeightData() = default;
    explicit AdditionWeightData(const nlohmann::json& node);
    static AdditionWeightData DeserializeAdditionWeightData(const nlohmann::json& node) {
        return AdditionWeightData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Addition", &AdditionWeightData::Addition),
                          Field("Weight", &AdditionWeightData::Weight)};
    }
};

class QualityWeightData final : public Record<QualityWeightData> {
public:
    static constexpr std::string_view ClassName = "QualityWeightData";

    // The addition lookup uses the first entry with a given quality, so the additions of a later
    // duplicate are not returned by it.
    EnumQuality Quality{};
    float Weight = 0;
    std::vector<AdditionWeightData> LstAdditionData;

    QualityWeightData() = default;
    explicit QualityWeightData(const nlohmann::json& node);
    static QualityWeightData DeserializeQualityWeightData(const nlohmann::json& node) {
        return QualityWeightData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Quality", &QualityWeightData::Quality),
                          Field("Weight", &QualityWeightData::Weight),
                          Field("LstAdditionData", &QualityWeightData::LstAdditionData)};
    }
};

class EggRefreshData final : public Record<EggRefreshData> {
public:
    static constexpr std::string_view ClassName = "EggRefreshData";

    // The elements live inside the vector, so pointers to them hold only while it is not
    // reallocated or destroyed. An empty list prints as [].
    std::vector<QualityWeightData> LstQualityData;

    EggRefreshData() = default;
    explicit EggRefreshData(const nlohmann::json& node);
    static EggRefreshData DeserializeEggRefreshData(const nlohmann::json& node) {
        return EggRefreshData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("LstQualityData", &EggRefreshData::LstQualityData)};
    }
};

class EggShopLevelData final : public Record<EggShopLevelData> {
public:
    static constexpr std::string_view ClassName = "EggShopLevelData";

    // The refresh lookups go by row position and ignore this number: position 0 means the first
    // row even if its Level is 1.
    int Level = 0;
    ::BigInteger RefreshCost;
    ::BigInteger UpgradeCost;
    int UpgradeTime = 0;
    // The type is qualified because the member has the same name, which would otherwise change the
    // meaning of EggRefreshData inside this class.
    cfg::EggRefreshData EggRefreshData;

    EggShopLevelData() = default;
    explicit EggShopLevelData(const nlohmann::json& node);
    static EggShopLevelData DeserializeEggShopLevelData(const nlohmann::json& node) {
        return EggShopLevelData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Level", &EggShopLevelData::Level),
                          Field("RefreshCost", &EggShopLevelData::RefreshCost),
                          Field("UpgradeCost", &EggShopLevelData::UpgradeCost),
                          Field("UpgradeTime", &EggShopLevelData::UpgradeTime),
                          Field("EggRefreshData", &EggShopLevelData::EggRefreshData)};
    }
};

} // namespace cfg

#pragma once
// A resource amount as the tables write it, chosen by "$type":
//   {"$type": "MoneyResourceData", "count": {"value": "1500"}}
//   {"$type": "DiamondResourceData", "count": 5}
//   {"$type": "AdTicketResourceData", "count": 1}
// Readers convert it at once into the game's GameLogic::ResourceData (ExternalTypeUtil).
#include "config/ConfigRecord.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace cfg {

class ResourceData : public ConfigRecord {
public:
    std::string ToString() const override { return "{ }"; }
    virtual void ResolveRef(const Tables& tables) const;

    // Reads the kind that "$type" names exactly; no name or an unknown one fails.
    static std::unique_ptr<ResourceData> DeserializeResourceData(const nlohmann::json& node);

protected:
    ResourceData() = default;
};

class MoneyResourceData final : public Record<MoneyResourceData, ResourceData> {
public:
    static constexpr std::string_view ClassName = "MoneyResourceData";

    ::BigInteger Count;

    MoneyResourceData() = default;
    explicit MoneyResourceData(const nlohmann::json& node);
    static MoneyResourceData DeserializeMoneyResourceData(const nlohmann::json& node) {
        return MoneyResourceData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &MoneyResourceData::Count)}; }
};

class DiamondResourceData final : public Record<DiamondResourceData, ResourceData> {
public:
    static constexpr std::string_view ClassName = "DiamondResourceData";

    int Count = 0;

    DiamondResourceData() = default;
    explicit DiamondResourceData(const nlohmann::json& node);
    static DiamondResourceData DeserializeDiamondResourceData(const nlohmann::json& node) {
        return DiamondResourceData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &DiamondResourceData::Count)}; }
};

class AdTicketResourceData final : public Record<AdTicketResourceData, ResourceData> {
public:
    static constexpr std::string_view ClassName = "AdTicketResourceData";

    int Count = 0;

    AdTicketResourceData() = default;
    explicit AdTicketResourceData(const nlohmann::json& node);
    static AdTicketResourceData DeserializeAdTicketResourceData(const nlohmann::json& node) {
        return AdTicketResourceData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &AdTicketResourceData::Count)}; }
};

} // namespace cfg

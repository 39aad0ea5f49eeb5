/*
 * Turns a JSON node into the condition class that its "$type" names. The name is looked up in a
 * fixed table that pairs class names with creating functions; the chosen function constructs the
 * class, and its constructor fills the fields. The result comes back as a shared pointer to a
 * const base, so callers work through the virtual methods or cast to the concrete type.
 */
#include "config/TaskConditionData.h"

#include "config/ConfigSerializationError.h"
#include "config/RecordReader.h"

#include <memory>

namespace cfg {

// Conditions hold plain values, so there is nothing to resolve; a class with references to other
// tables would override this.
void TaskConditionData::ResolveRef(const Tables&) const {}

namespace {

using Reader = std::shared_ptr<const TaskConditionData> (*)(const nlohmann::json&);

// Gives every condition class the same signature, so that pointers to the instances fit in one
// array. If the constructor throws, make_shared releases the storage and no half-read condition
// escapes.
template <class C> std::shared_ptr<const TaskConditionData> Make(const nlohmann::json& node) {
    return std::make_shared<const C>(node);
}

// The name is a view of a static literal, so the entry owns nothing and can be constexpr.
struct Kind {
    std::string_view name;
    Reader read;
};

// A new condition class needs a row here, or its name is treated as unknown. Row order does not
// affect the result because the names all differ.
constexpr Kind kKinds[] = {
    {BuyEggConditionData::ClassName, &Make<BuyEggConditionData>},
    {PutEggToWorkbenchConditionData::ClassName, &Make<PutEggToWorkbenchConditionData>},
    {SellEggSpawnerConditionData::ClassName, &Make<SellEggSpawnerConditionData>},
    {UpgradeEggSpawnerConditionData::ClassName, &Make<UpgradeEggSpawnerConditionData>},
    {EggShopUpgradeConditionData::ClassName, &Make<EggShopUpgradeConditionData>},
    {UnlockWorkbenchConditionData::ClassName, &Make<UnlockWorkbenchConditionData>},
    {EarnMoneyConditionData::ClassName, &Make<EarnMoneyConditionData>},
    {TotalMoneyConditionData::ClassName, &Make<TotalMoneyConditionData>},
    {PlayerGetMoneyPerSecondConditionData::ClassName, &Make<PlayerGetMoneyPerSecondConditionData>},
    {TotalSpawnedEggConditionData::ClassName, &Make<TotalSpawnedEggConditionData>},
    {EarnMoneyBySecondConditionData::ClassName, &Make<EarnMoneyBySecondConditionData>},
    {PlayTimeConditionData::ClassName, &Make<PlayTimeConditionData>},
    {TotalPlayTimeConditionData::ClassName, &Make<TotalPlayTimeConditionData>},
    {EggShopRefreshCountConditionData::ClassName, &Make<EggShopRefreshCountConditionData>},
    {SwapSpawnerOnWorkbenchConditionData::ClassName, &Make<SwapSpawnerOnWorkbenchConditionData>},
};

} // namespace

std::shared_ptr<const TaskConditionData>
TaskConditionData::DeserializeTaskConditionData(const nlohmann::json& node) {
    const std::string& name = detail::ReadTypeName(node);
    // The comparison is exact and case-sensitive: "BuyEggConditionData" selects the first row,
    // while "BuyEgg" matches none and falls through to the failure.
    for (const auto& kind : kKinds)
        if (kind.name == name) return kind.read(node);
    // No return follows, so this call must not come back.
    detail::FailUnknownType("condition", name);
}

// The default member values are in place before the body runs, so Count is 0 until ReadFields sets
// it. The other constructors work alike.
BuyEggConditionData::BuyEggConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
PutEggToWorkbenchConditionData::PutEggToWorkbenchConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
SellEggSpawnerConditionData::SellEggSpawnerConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
UpgradeEggSpawnerConditionData::UpgradeEggSpawnerConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EggShopUpgradeConditionData::EggShopUpgradeConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
UnlockWorkbenchConditionData::UnlockWorkbenchConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EarnMoneyConditionData::EarnMoneyConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
TotalMoneyConditionData::TotalMoneyConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
PlayerGetMoneyPerSecondConditionData::PlayerGetMoneyPerSecondConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
TotalSpawnedEggConditionData::TotalSpawnedEggConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EarnMoneyBySecondConditionData::EarnMoneyBySecondConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
PlayTimeConditionData::PlayTimeConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
TotalPlayTimeConditionData::TotalPlayTimeConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
EggShopRefreshCountConditionData::EggShopRefreshCountConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
SwapSpawnerOnWorkbenchConditionData::SwapSpawnerOnWorkbenchConditionData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

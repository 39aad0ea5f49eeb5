/*
 * Describes task conditions as small value records behind one polymorphic base. Each concrete
 * class supplies a ClassName, its data members and a Fields() tuple that pairs text names with
 * those members; ConditionRecord uses these to implement the virtual methods, so the concrete
 * classes contain no overrides. A condition is normally created through
 * DeserializeTaskConditionData, which picks the class at run time. Code that already knows the
 * class can call that class's own static function and get the object by value.
 */
#pragma once
// What completes a task: one of fifteen conditions, chosen in the tables by "$type", the class's
// exact name. Type, Quality and Addition of None (0) match any egg. The task system builds icon
// paths from the class name and fills "{Count}"-style placeholders from the fields by name, so
// both names are part of the data format.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace cfg {

// The type through which tasks hold a condition without knowing its class. TypeName and FieldText
// are pure, so the base can never be instantiated by itself.
class TaskConditionData : public ConfigRecord {
public:
    // The base has no fields of its own, hence the empty braces.
    std::string ToString() const override { return "{ }"; }
    // Virtual with an empty default, so a condition overrides it only if it refers to other
    // tables.
    virtual void ResolveRef(const Tables& tables) const;

    // The class name, as "$type" writes it: "BuyEggConditionData".
    virtual std::string_view TypeName() const = 0;
    // The value of the field with this name ("Count", "TargetLevel"), printed as ToString prints it.
    virtual std::optional<std::string> FieldText(std::string_view fieldName) const = 0;

    // Reads the class that "$type" names exactly; no name or an unknown one fails.
    static std::shared_ptr<const TaskConditionData> DeserializeTaskConditionData(const nlohmann::json& node);

protected:
    TaskConditionData() = default;
};

// The class passes itself as D, which lets the base reach its static members without a virtual
// call. At the point of inheritance D is still incomplete, so D's members may be used only inside
// method bodies, as below.
template <class D> class ConditionRecord : public Record<D, TaskConditionData> {
public:
    std::string_view TypeName() const override { return D::ClassName; }
    std::optional<std::string> FieldText(std::string_view fieldName) const override {
        // The cast is valid only if D really is the class that derives from this one. Writing
        // ConditionRecord<OtherClass> by mistake would compile and then read the wrong object
        // layout.
        return detail::FieldText(static_cast<const D&>(*this), fieldName);
    }

protected:
    ConditionRecord() = default;
};

// The classes are final because a further subclass would still report this ClassName and these
// Fields.
class BuyEggConditionData final : public ConditionRecord<BuyEggConditionData> {
public:
    // Must equal the "$type" text in the data; the lookup table in the source file uses this same
    // constant, so the two cannot drift apart.
    static constexpr std::string_view ClassName = "BuyEggConditionData";

    // The empty braces give zero, which is None, so a default-constructed condition does not
    // filter by type, quality or addition.
    EnumEggType Type{};
    EnumQuality Quality{};
    EnumAddition Addition{};
    int Count = 0;

    BuyEggConditionData() = default;
    // Explicit, so that a JSON node is never silently converted into a condition.
    explicit BuyEggConditionData(const nlohmann::json& node);
    // Goes straight to the constructor and skips the lookup by "$type"; the caller vouches that
    // the node describes this class.
    static BuyEggConditionData DeserializeBuyEggConditionData(const nlohmann::json& node) {
        return BuyEggConditionData(node);
    }

    // The strings are the names used by the data and by placeholders, and the pointers say where
    // the values live. A member can be renamed in C++ without touching the data as long as its
    // string stays. A member left out here is invisible to FieldText.
    static constexpr auto Fields() {
        return std::tuple{
            Field("Type", &BuyEggConditionData::Type), Field("Quality", &BuyEggConditionData::Quality),
            Field("Addition", &BuyEggConditionData::Addition), Field("Count", &BuyEggConditionData::Count)};
    }
};

// Has the same four fields as BuyEggConditionData, so only "$type" tells the two apart; the wrong
// name would still find matching fields.
class PutEggToWorkbenchConditionData final : public ConditionRecord<PutEggToWorkbenchConditionData> {
public:
    static constexpr std::string_view ClassName = "PutEggToWorkbenchConditionData";

    EnumEggType Type{};
    EnumQuality Quality{};
    EnumAddition Addition{};
    int Count = 0;

    PutEggToWorkbenchConditionData() = default;
    explicit PutEggToWorkbenchConditionData(const nlohmann::json& node);
    static PutEggToWorkbenchConditionData
    DeserializePutEggToWorkbenchConditionData(const nlohmann::json& node) {
        return PutEggToWorkbenchConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Type", &PutEggToWorkbenchConditionData::Type),
                          Field("Quality", &PutEggToWorkbenchConditionData::Quality),
                          Field("Addition", &PutEggToWorkbenchConditionData::Addition),
                          Field("Count", &PutEggToWorkbenchConditionData::Count)};
    }
};

class SellEggSpawnerConditionData final : public ConditionRecord<SellEggSpawnerConditionData> {
public:
    static constexpr std::string_view ClassName = "SellEggSpawnerConditionData";

    EnumEggType Type{};
    EnumQuality Quality{};
    EnumAddition Addition{};
    // Kept apart from Count: one is a spawner level, the other a number of times. With TargetLevel
    // 3 and Count 2 the data holds both, and text can show them as "{TargetLevel}" and "{Count}".
    int TargetLevel = 0;
    int Count = 0;

    SellEggSpawnerConditionData() = default;
    explicit SellEggSpawnerConditionData(const nlohmann::json& node);
    static SellEggSpawnerConditionData DeserializeSellEggSpawnerConditionData(const nlohmann::json& node) {
        return SellEggSpawnerConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Type", &SellEggSpawnerConditionData::Type),
                          Field("Quality", &SellEggSpawnerConditionData::Quality),
                          Field("Addition", &SellEggSpawnerConditionData::Addition),
                          Field("TargetLevel", &SellEggSpawnerConditionData::TargetLevel),
                          Field("Count", &SellEggSpawnerConditionData::Count)};
    }
};

// Shares its five fields with SellEggSpawnerConditionData, but the types are unrelated; a cast to
// one fails for an object of the other.
class UpgradeEggSpawnerConditionData final : public ConditionRecord<UpgradeEggSpawnerConditionData> {
public:
    static constexpr std::string_view ClassName = "UpgradeEggSpawnerConditionData";

    EnumEggType Type{};
    EnumQuality Quality{};
    EnumAddition Addition{};
    int TargetLevel = 0;
    int Count = 0;

    UpgradeEggSpawnerConditionData() = default;
    explicit UpgradeEggSpawnerConditionData(const nlohmann::json& node);
    static UpgradeEggSpawnerConditionData
    DeserializeUpgradeEggSpawnerConditionData(const nlohmann::json& node) {
        return UpgradeEggSpawnerConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Type", &UpgradeEggSpawnerConditionData::Type),
                          Field("Quality", &UpgradeEggSpawnerConditionData::Quality),
                          Field("Addition", &UpgradeEggSpawnerConditionData::Addition),
                          Field("TargetLevel", &UpgradeEggSpawnerConditionData::TargetLevel),
                          Field("Count", &UpgradeEggSpawnerConditionData::Count)};
    }
};

// Carries a level and no Count, so code that handles conditions in general cannot assume that a
// Count field exists.
class EggShopUpgradeConditionData final : public ConditionRecord<EggShopUpgradeConditionData> {
public:
    static constexpr std::string_view ClassName = "EggShopUpgradeConditionData";

    int TargetLevel = 0;

    EggShopUpgradeConditionData() = default;
    explicit EggShopUpgradeConditionData(const nlohmann::json& node);
    static EggShopUpgradeConditionData DeserializeEggShopUpgradeConditionData(const nlohmann::json& node) {
        return EggShopUpgradeConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("TargetLevel", &EggShopUpgradeConditionData::TargetLevel)};
    }
};

class UnlockWorkbenchConditionData final : public ConditionRecord<UnlockWorkbenchConditionData> {
public:
    static constexpr std::string_view ClassName = "UnlockWorkbenchConditionData";

    // Names one particular workbench instead of an amount, so text for this condition needs
    // "{WorkbenchIndex}" and not "{Count}".
    int WorkbenchIndex = 0;

    UnlockWorkbenchConditionData() = default;
    explicit UnlockWorkbenchConditionData(const nlohmann::json& node);
    static UnlockWorkbenchConditionData DeserializeUnlockWorkbenchConditionData(const nlohmann::json& node) {
        return UnlockWorkbenchConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("WorkbenchIndex", &UnlockWorkbenchConditionData::WorkbenchIndex)};
    }
};

// Count is a BigInteger here, as amounts of money may exceed the 2147483647 that a 32-bit int can
// hold. It has no initialiser, so its starting value is whatever BigInteger's default constructor
// gives.
class EarnMoneyConditionData final : public ConditionRecord<EarnMoneyConditionData> {
public:
    static constexpr std::string_view ClassName = "EarnMoneyConditionData";

    ::BigInteger Count;

    EarnMoneyConditionData() = default;
    explicit EarnMoneyConditionData(const nlohmann::json& node);
    static EarnMoneyConditionData DeserializeEarnMoneyConditionData(const nlohmann::json& node) {
        return EarnMoneyConditionData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &EarnMoneyConditionData::Count)}; }
};

// Identical in layout to EarnMoneyConditionData; the class itself is what distinguishes the two
// goals.
class TotalMoneyConditionData final : public ConditionRecord<TotalMoneyConditionData> {
public:
    static constexpr std::string_view ClassName = "TotalMoneyConditionData";

    ::BigInteger Count;

    TotalMoneyConditionData() = default;
    explicit TotalMoneyConditionData(const nlohmann::json& node);
    static TotalMoneyConditionData DeserializeTotalMoneyConditionData(const nlohmann::json& node) {
        return TotalMoneyConditionData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &TotalMoneyConditionData::Count)}; }
};

// Here too Count is a BigInteger, unlike in the similarly named EarnMoneyBySecondConditionData.
class PlayerGetMoneyPerSecondConditionData final
    : public ConditionRecord<PlayerGetMoneyPerSecondConditionData> {
public:
    static constexpr std::string_view ClassName = "PlayerGetMoneyPerSecondConditionData";

    ::BigInteger Count;

    PlayerGetMoneyPerSecondConditionData() = default;
    explicit PlayerGetMoneyPerSecondConditionData(const nlohmann::json& node);
    static PlayerGetMoneyPerSecondConditionData
    DeserializePlayerGetMoneyPerSecondConditionData(const nlohmann::json& node) {
        return PlayerGetMoneyPerSecondConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Count", &PlayerGetMoneyPerSecondConditionData::Count)};
    }
};

class TotalSpawnedEggConditionData final : public ConditionRecord<TotalSpawnedEggConditionData> {
public:
    static constexpr std::string_view ClassName = "TotalSpawnedEggConditionData";

    // 64 bits wide, so it must not be narrowed to int when compared with a running total:
    // 3000000000 fits here but not in a 32-bit int.
    std::int64_t Count = 0;

    TotalSpawnedEggConditionData() = default;
    explicit TotalSpawnedEggConditionData(const nlohmann::json& node);
    static TotalSpawnedEggConditionData DeserializeTotalSpawnedEggConditionData(const nlohmann::json& node) {
        return TotalSpawnedEggConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Count", &TotalSpawnedEggConditionData::Count)};
    }
};

class EarnMoneyBySecondConditionData final : public ConditionRecord<EarnMoneyBySecondConditionData> {
public:
    static constexpr std::string_view ClassName = "EarnMoneyBySecondConditionData";

    // A plain int despite the word money in the class name; code shared with the BigInteger
    // conditions has to convert it or go through FieldText.
    int Count = 0;

    EarnMoneyBySecondConditionData() = default;
    explicit EarnMoneyBySecondConditionData(const nlohmann::json& node);
    static EarnMoneyBySecondConditionData
    DeserializeEarnMoneyBySecondConditionData(const nlohmann::json& node) {
        return EarnMoneyBySecondConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Count", &EarnMoneyBySecondConditionData::Count)};
    }
};

class PlayTimeConditionData final : public ConditionRecord<PlayTimeConditionData> {
public:
    static constexpr std::string_view ClassName = "PlayTimeConditionData";

    // The unit is not recorded in the type, so the tables and the code that measures play time
    // must agree on it.
    int Count = 0;

    PlayTimeConditionData() = default;
    explicit PlayTimeConditionData(const nlohmann::json& node);
    static PlayTimeConditionData DeserializePlayTimeConditionData(const nlohmann::json& node) {
        return PlayTimeConditionData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &PlayTimeConditionData::Count)}; }
};

// Has the same single int as PlayTimeConditionData, so swapping the two names in the data changes
// the goal without causing a read error.
class TotalPlayTimeConditionData final : public ConditionRecord<TotalPlayTimeConditionData> {
public:
    static constexpr std::string_view ClassName = "TotalPlayTimeConditionData";

    int Count = 0;

    TotalPlayTimeConditionData() = default;
    explicit TotalPlayTimeConditionData(const nlohmann::json& node);
    static TotalPlayTimeConditionData DeserializeTotalPlayTimeConditionData(const nlohmann::json& node) {
        return TotalPlayTimeConditionData(node);
    }

    static constexpr auto Fields() { return std::tuple{Field("Count", &TotalPlayTimeConditionData::Count)}; }
};

class EggShopRefreshCountConditionData final : public ConditionRecord<EggShopRefreshCountConditionData> {
public:
    static constexpr std::string_view ClassName = "EggShopRefreshCountConditionData";

    // Zero by default, which a plain counter reaches at once; a real goal has to come from the
    // data.
    int Count = 0;

    EggShopRefreshCountConditionData() = default;
    explicit EggShopRefreshCountConditionData(const nlohmann::json& node);
    static EggShopRefreshCountConditionData
    DeserializeEggShopRefreshCountConditionData(const nlohmann::json& node) {
        return EggShopRefreshCountConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Count", &EggShopRefreshCountConditionData::Count)};
    }
};

// The last of the fifteen classes and a pattern for a new one: ClassName, members with defaults,
// both constructors and Fields(), plus its row in the lookup table.
class SwapSpawnerOnWorkbenchConditionData final
    : public ConditionRecord<SwapSpawnerOnWorkbenchConditionData> {
public:
    static constexpr std::string_view ClassName = "SwapSpawnerOnWorkbenchConditionData";

    int Count = 0;

    SwapSpawnerOnWorkbenchConditionData() = default;
    explicit SwapSpawnerOnWorkbenchConditionData(const nlohmann::json& node);
    static SwapSpawnerOnWorkbenchConditionData
    DeserializeSwapSpawnerOnWorkbenchConditionData(const nlohmann::json& node) {
        return SwapSpawnerOnWorkbenchConditionData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Count", &SwapSpawnerOnWorkbenchConditionData::Count)};
    }
};

} // namespace cfg

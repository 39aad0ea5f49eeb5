#pragma once
// The base of every design record, and the field-driven members each record shares.
//
//   class WorkbenchData final : public cfg::Record<WorkbenchData> {
//   public:
//       static constexpr std::string_view ClassName = "WorkbenchData";
//       ::BigInteger BuildCost;
//       WorkbenchData() = default;
//       explicit WorkbenchData(const nlohmann::json& node);   // reads the fields in order
//       static constexpr auto Fields() {
//           return std::tuple{cfg::Field("BuildCost", &WorkbenchData::BuildCost)};
//       }
//   };
//
// Record<D> gives ToString ("{ buildCost:100,}"), GetTypeId (hash of ClassName) and ResolveRef.
// Records are created by their readers only and never change afterwards.
#include "config/Enums.h"
#include "config/RecordFields.h"
#include "platform/lang/BigInteger.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace GameLogic {
class ResourceData;
}

namespace cfg {

class Tables;
class TaskConditionData;

class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;
    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;

protected:
    ConfigRecord() = default;
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord(ConfigRecord&&) = default;
    ConfigRecord& operator=(const ConfigRecord&) = default;
    ConfigRecord& operator=(ConfigRecord&&) = default;
};

// A resource amount as the game holds it; shared and read-only once loaded.
using ResourcePtr = std::shared_ptr<const GameLogic::ResourceData>;
using ConditionPtr = std::shared_ptr<const TaskConditionData>;

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T> inline constexpr bool kIsRecord = std::is_base_of_v<ConfigRecord, T>;

void AppendValue(std::string& out, int value);
void AppendValue(std::string& out, std::int64_t value);
void AppendValue(std::string& out, float value);
void AppendValue(std::string& out, bool value);
void AppendValue(std::string& out, const std::string& value);
void AppendValue(std::string& out, const ::BigInteger& value);
void AppendValue(std::string& out, const ResourcePtr& value);
void AppendValue(std::string& out, const ConditionPtr& value);

template <class E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value) {
    out += ::EnumToString(value);
}

template <class T>
requires kIsRecord<T>
void AppendValue(std::string& out, const T& value) {
    out += value.ToString();
}

template <class T> void AppendValue(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        AppendValue(out, values[i]);
    }
    out += ']';
}

// "{ name:value,name:value,}"
template <class R> std::string RecordText(const R& record) {
    static constexpr auto fields = R::Fields();
    std::string out = "{ ";
    std::apply(
        [&](const auto&... f) {
            ((out += f.name.Label(), out += ':', AppendValue(out, record.*(f.member)), out += ','), ...);
        },
        fields);
    out += '}';
    return out;
}

// The value of the field with this declared name, as the text form prints it.
template <class R> std::optional<std::string> FieldText(const R& record, std::string_view name) {
    static constexpr auto fields = R::Fields();
    std::optional<std::string> text;
    std::apply(
        [&](const auto&... f) {
            ((f.name.Name() == name && !text ? (text.emplace(), AppendValue(*text, record.*(f.member)))
                                             : void()),
             ...);
        },
        fields);
    return text;
}

void ResolveCondition(const ConditionPtr& condition, const Tables& tables);

template <class T> void ResolveValue(const T& value, const Tables& tables) {
    if constexpr (kIsRecord<T>) {
        value.ResolveRef(tables);
    } else if constexpr (std::is_same_v<T, ConditionPtr>) {
        ResolveCondition(value, tables);
    } else if constexpr (IsVector<T>::value) {
        for (const auto& element : value)
            ResolveValue(element, tables);
    }
}

// Visits the nested records in declared order; nothing in this configuration refers to another
// table, so the visit changes nothing.
template <class R> void ResolveFields(const R& record, const Tables& tables) {
    static constexpr auto fields = R::Fields();
    std::apply([&](const auto&... f) { (ResolveValue(record.*(f.member), tables), ...); }, fields);
}

} // namespace detail

template <class D, class Base = ConfigRecord> class Record : public Base {
public:
    std::string ToString() const override { return detail::RecordText(Self()); }

    int GetTypeId() const override {
        static constexpr int id = TypeIdOf(D::ClassName);
        return id;
    }

    void ResolveRef(const Tables& tables) const { detail::ResolveFields(Self(), tables); }

protected:
    Record() = default;

private:
    const D& Self() const { return static_cast<const D&>(*this); }
};

} // namespace cfg

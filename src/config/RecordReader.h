#pragma once
// How a record's fields are read from its JSON object: each field by the rule of its type, in
// declared order, the first failed check raising ConfigSerializationError with where it failed.
// Used by the records' constructors.
#include "config/ConfigRecord.h"
#include "config/ConfigSerializationError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace cfg::detail {

using Json = nlohmann::json;

void RequireObject(const Json& value);
// The "$type" name of a polymorphic record; a missing or non-text one fails at "$type".
const std::string& ReadTypeName(const Json& node);
// Fails at "$type": no kind of the given family has that name.
[[noreturn]] void FailUnknownType(const std::string& family, const std::string& name);
int ReadInt32(const Json& value); // a number; the fraction dropped toward zero
std::int64_t ReadInt64(const Json& value);
float ReadFloat(const Json& value);
bool ReadBool(const Json& value);
std::string ReadString(const Json& value);
::BigInteger ReadBigInteger(const Json& value); // {"value": "<digits>"}
ResourcePtr ReadResource(const Json& value);    // {"$type": "...ResourceData", "count": ...}
ConditionPtr ReadCondition(const Json& value);  // {"$type": "...ConditionData", ...}

template <class T> T ReadAs(const Json& value) {
    if constexpr (std::is_same_v<T, int>) {
        return ReadInt32(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ReadInt64(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadInt32(value));
    } else if constexpr (std::is_same_v<T, ::BigInteger>) {
        return ReadBigInteger(value);
    } else if constexpr (std::is_same_v<T, ResourcePtr>) {
        return ReadResource(value);
    } else if constexpr (std::is_same_v<T, ConditionPtr>) {
        return ReadCondition(value);
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!value.is_array()) throw ConfigSerializationError::Because("expected an array");
        T list;
        list.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                list.push_back(ReadAs<Element>(value[i]));
            } catch (ConfigSerializationError& e) {
                e.AddIndex(i);
                throw;
            }
        }
        return list;
    } else {
        static_assert(kIsRecord<T>, "no reading rule for this field type");
        RequireObject(value);
        return T(value);
    }
}

template <class R, class M> void ReadField(R& record, const Json& node, const FieldDesc<R, M>& field) {
    const auto key = field.name.Key();
    try {
        const auto it = node.find(key);
        if (it == node.end()) throw ConfigSerializationError::Because("missing");
        record.*(field.member) = ReadAs<M>(*it);
    } catch (ConfigSerializationError& e) {
        e.AddField(key);
        throw;
    }
}

// node is the record's object (the caller has checked it is one).
template <class R> void ReadFields(R& record, const Json& node) {
    static constexpr auto fields = R::Fields();
    std::apply([&](const auto&... f) { (ReadField(record, node, f), ...); }, fields);
}

} // namespace cfg::detail

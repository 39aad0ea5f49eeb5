#pragma once
// How a record's fields are read from its JSON object: each field by the rule of its type, in
// declared order, the first failed check raising ConfigSerializationError with where it failed.
// Used by the records' constructors.
#include "config/ConfigRecord.h"
#include "config/ConfigSerializationError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace cfg::detail {

using Json = nlohmann::json;

// An error line of the readers (a number text they could not read). While a ReadLogHold is alive
// on this thread it waits there instead of going to the log.
void LogReadError(std::string message);

// Keeps the readers' error lines of a table read while its file is still being parsed: a file
// that turns out not to be JSON is refused before any of its rows counts, so their lines are
// dropped; Release writes them, in order, once the parse has succeeded.
class ReadLogHold {
public:
    ReadLogHold();
    ~ReadLogHold();
    ReadLogHold(const ReadLogHold&) = delete;
    ReadLogHold& operator=(const ReadLogHold&) = delete;
    void Release();

private:
    friend void LogReadError(std::string message);
    std::vector<std::string> lines_;
    ReadLogHold* outer_;
};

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
                if constexpr (kIsRecord<Element>) {
                    RequireObject(value[i]);
                    list.emplace_back(value[i]);
                } else {
                    list.push_back(ReadAs<Element>(value[i]));
                }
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

// value is the member named by the field's key, or null when the object has none.
template <class R, class M> void ReadField(R& record, const Json* value, const FieldDesc<R, M>& field) {
    try {
        if (value == nullptr) throw ConfigSerializationError::Because("missing");
        record.*(field.member) = ReadAs<M>(*value);
    } catch (ConfigSerializationError& e) {
        e.AddField(field.name.Key());
        throw;
    }
}

// node is the record's object (the caller has checked it is one; anything else has no members).
// Its members are matched to the fields in one pass; the fields are then read in declared order.
template <class R> void ReadFields(R& record, const Json& node) {
    static constexpr auto fields = R::Fields();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        const Json* found[sizeof...(I)] = {};
        if (node.is_object())
            for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
                const std::string_view name = key;
                static_cast<void>(((name == std::get<I>(fields).name.Key() ? (found[I] = &value, true) : false) || ...));
            }
        (ReadField(record, found[I], std::get<I>(fields)), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
}

} // namespace cfg::detail

#pragma once
// Lists as JSON text: the array goes inside an object with the single member "Items", the way
// the preference store keeps lists. Floats and money amounts follow the save files' number
// rules; other types convert through to_json(Json&, const T&) / from_json(const Json&, T&).
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VorLabs {

class VorJsonHelper {
public:
    // The wrapper a list is written through.
    template <class T> struct ArryWrapper { std::vector<T> Items; };

    // One value as JSON: floats as their shortest text, money as bare digits.
    template <class T> static Json ToJsonValue(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return JsonUtil::FromFloat(value);
        } else if constexpr (std::is_same_v<T, BigInteger>) {
            return JsonUtil::FromBigInteger(value);
        } else {
            return Json(value);
        }
    }

    template <class T> static T FromJsonValue(const Json& value) {
        if constexpr (std::is_same_v<T, float>) {
            return JsonUtil::ToFloat(value);
        } else if constexpr (std::is_same_v<T, BigInteger>) {
            return JsonUtil::ToBigInteger(value);
        } else {
            return value.get<T>();
        }
    }

    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Json wrapper = Json::object();
        Json items = Json::array();
        for (const T& item : array)
            items.push_back(ToJsonValue(item));
        wrapper["Items"] = std::move(items);
        const std::string text = JsonUtil::Write(wrapper);
        return prettyPrint ? Indent(text) : text;
    }

    // The wrapper's "Items". Throws FormatException when the text is not JSON or has no
    // "Items" array, and whatever the element's from_json throws for a bad element.
    template <class T> static std::vector<T> FromJson(std::string_view json) {
        const Json wrapper = JsonUtil::Parse(json);
        const Json* items = JsonUtil::FindMember(wrapper, "Items");
        if (items == nullptr || !items->is_array()) throw FormatException("JSON list has no \"Items\" array");
        std::vector<T> out;
        out.reserve(items->size());
        for (const Json& item : *items)
            out.push_back(FromJsonValue<T>(item));
        return out;
    }

    // Re-lays one-line JSON text with four-space indentation, numbers and strings untouched.
    static std::string Indent(std::string_view compact);
};

} // namespace VorLabs

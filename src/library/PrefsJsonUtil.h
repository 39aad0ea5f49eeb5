#pragma once
// Objects and lists kept as JSON text in the preference store. Values convert as in
// VorJsonHelper (to_json(Json&, const T&) / from_json(const Json&, T&) for records). A stored text that
// cannot be read is logged and read as none, so one bad value never stops the game; it stays in the store
// until it is written again.
#include "library/VorJsonHelper.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace VorLabs {

class PrefsJsonUtil {
public:
    template <class T> static void SetObject(const std::string& key, const T& value) {
        PlayerPrefs::SetString(key, JsonUtil::Write(VorJsonHelper::ToJsonValue(value)));
    }

    // None when the stored text is missing, empty or unreadable.
    template <class T> static std::optional<T> GetObject(const std::string& key) {
        const std::string text = PlayerPrefs::GetString(key, "");
        if (text.empty()) return std::nullopt;
        try {
            return VorJsonHelper::FromJsonValue<T>(JsonUtil::Parse(text));
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return std::nullopt;
        }
    }

    template <class T> static void SetList(const std::string& key, const std::vector<T>& value) {
        PlayerPrefs::SetString(key, VorJsonHelper::ToJson(value));
    }

    // None (not an empty list) when the stored text is missing, empty or unreadable.
    template <class T> static std::optional<std::vector<T>> GetList(const std::string& key) {
        const std::string text = PlayerPrefs::GetString(key, "");
        if (text.empty()) return std::nullopt;
        try {
            return VorJsonHelper::FromJson<T>(text);
        } catch (const std::exception& e) {
            LogUnreadable(key, e.what());
            return std::nullopt;
        }
    }

private:
    static void LogUnreadable(const std::string& key, const char* what) {
        Debug::LogError("PrefsJsonUtil: the value under \"" + key + "\" cannot be read: " + what);
    }
};

} // namespace VorLabs

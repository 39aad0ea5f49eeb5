#pragma once
// Looks a remote value up: first under the platform's form of the key ("and_" + key), then under
// the key itself, then among the local defaults, else the default value of T.
#include "ads/core/RmtCfgDef.h"
#include "platform/services/RemoteConfigService.h"
#include "services/ThirdSDK.h"

#include <exception>
#include <string>

struct RmtCfgKey {
    static constexpr const char* AD_CFG = RmtCfgDef::AD_CFG;
};

class RmtCfg {
public:
    static RmtCfg& inst() {
        static RmtCfg one;
        return one;
    }

    static std::string FormatKey(const std::string& key, bool fixPlatform) { return (fixPlatform ? "and_" : "") + key; }

    template <class T> T FetchRmtValue(const std::string& key) {
        IVorFirebaseRemoteConfig& remote = ThirdSDK::inst().GetRemoteConfigInterface();
        if (const std::string platformKey = FormatKey(key, true); remote.Contains(platformKey))
            return remote.GetValue<T>(platformKey);
        if (remote.Contains(key)) return remote.GetValue<T>(key);
        const auto& defaults = RmtCfgDef::defaults();
        if (const auto it = defaults.find(key); it != defaults.end()) return FromText<T>(it->second);
        return T{};
    }

private:
    RmtCfg() = default;

    // A local default is text; other kinds are read from it as the service would.
    template <class T> static T FromText(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            const RemoteConfigService::Value value{Json(text)};
            try {
                if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int32_t>) return static_cast<T>(value.LongValue());
                else if constexpr (std::is_same_v<T, double>) return value.DoubleValue();
                else if constexpr (std::is_same_v<T, bool>) return value.BooleanValue();
                else return T{};
            } catch (const std::exception&) {
                return T{};
            }
        }
    }
};

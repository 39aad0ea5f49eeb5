#pragma once
// The records of the ad configuration document and the formatting pass that runs after parsing.
#include "platform/lang/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Ad {

enum class AD_CHANNEL {
    GOOGLE = 0, HUAWEI, MAXAPPLOVIN, VIVORPK, OPPORPK, HUAWEIRPK, TIKTOK, TOPON, MINIGAME,
    OPPOAPK, VIVOAPK, GDRPK, QUARVELS, TARQSDK, PELICOR, NONE
};

enum class AD_TYPE { BANNER = 0, INTERSTITIAL, VIDEO, NATIVE, NATIVE_INTERSTITIAL, NATIVE_BANNER, NONE };

enum class GROUP_POLICY { NONE = 0, SEQUENCE = 1, DAILY_CNT_LIMIT = 2, END = 3 };

struct AdGroupBrief {
    std::string group;
    GROUP_POLICY policy = GROUP_POLICY::NONE;
    int weight = 0;
};

struct AdSceneInfo {
    std::string code;
    int interval = 0;
    std::vector<AdGroupBrief> groups;
    int ignorePurchase = 0;
    std::optional<std::vector<AdSceneInfo>> countries;
    std::string subType;

    // Copies one country entry over this scene; the scene keeps its code and loses its countries.
    static void CvtDiff(AdSceneInfo& raw, const AdSceneInfo& diff);
};

struct AdUnitBrief {
    std::string unit;
    int weight = 0;
};

struct AdGroupRawData {
    std::string code;
    int policy = 0;
    int limits = 0;
    int cooldown = 0;
    std::vector<AdUnitBrief> units;
};

struct AdUnitRawData {
    float reqcd = 0.f;
    std::string code;
    std::string unit;
    float delay = 0.f;
    float delayRatio = 0.f;
    int weight = 0;
    std::string platform;
    std::string format;
    AD_CHANNEL adChannel = AD_CHANNEL::GOOGLE;
    AD_TYPE adType = AD_TYPE::NONE;

    void FormatInfo();
};

struct AdCfg {
    std::string admobApp, huaweiApp, maxApplovinApp, vivoRpkApp, oppoRpkApp, huaweiRpkApp, tiktokApp,
        toponApp, miniApp, oppoApkApp, vivoApkApp, gdRpkApp, quarvelsApp, tarqsdkApp;
    float unitStandLoadSec = 0.f;
    float fbBannerAutoRefreshSec = 0.f;
    std::vector<AdSceneInfo> scenes;
    std::vector<AdGroupRawData> groups;
    std::vector<AdUnitRawData> units;

    // Absent keys keep their defaults; a value of the wrong kind throws (the caller logs it).
    static AdCfg FromJson(const Json& j);
    // Parses a configuration text; logs and returns none when it is not a usable document.
    static std::optional<AdCfg> Parse(std::string_view text);
};

AD_CHANNEL Name2AD_CHANNEL(std::string_view name);
AD_TYPE Name2AD_TYPE(std::string_view name);

// Country override (with the given country code), load time-out, channel and format names.
void FormatAdCfg(AdCfg& cfg);
void CountryDiffCvt(AdCfg& cfg, const std::string& countryCode);

} // namespace Ad

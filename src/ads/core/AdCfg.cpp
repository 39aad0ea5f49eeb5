/*
 * Reads the JSON configuration into plain records and then fits them to the running game. Parse
 * builds the records and turns a syntax error or a bad value into a logged empty result.
 * FormatAdCfg works on the parsed records: it folds the entry for the host's country into each
 * scene, passes the load time-out to ADUtil and turns platform and format names into enum values.
 * It has to run before units are built from the records.
 */
#include "ads/core/AdCfg.h"

#include "ads/core/ADUtil.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Ad {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char outside ASCII can have.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

template <typename T>
void Read(const Json& j, const char* key, T& field) {
    // A missing or null key leaves the field at its default. A value of the wrong type throws, and
    // Parse then rejects the whole document, not just this field.
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) field = it->get<T>();
}

AdGroupBrief GroupBrief(const Json& j) {
    AdGroupBrief b;
    Read(j, "group", b.group);
    // Read as a number and then cast, without a range check; a missing key gives policy 0,
    // whatever default the record has.
    int policy = 0;
    Read(j, "policy", policy);
    b.policy = static_cast<GROUP_POLICY>(policy);
    Read(j, "weight", b.weight);
    return b;
}

AdSceneInfo Scene(const Json& j) {
    AdSceneInfo s;
    Read(j, "code", s.code);
    Read(j, "interval", s.interval);
    if (auto it = j.find("groups"); it != j.end() && it->is_array())
        for (const auto& g : *it) s.groups.push_back(GroupBrief(g));
    Read(j, "ignorePurchase", s.ignorePurchase);
    if (auto it = j.find("countries"); it != j.end() && it->is_array()) {
        s.countries.emplace();
        // A country entry has the shape of a scene, so the same function reads it; its code is
        // then a country code and not a scene name.
        for (const auto& c : *it) s.countries->push_back(Scene(c));
    }
    return s;
}

AdGroupRawData Group(const Json& j) {
    AdGroupRawData g;
    Read(j, "code", g.code);
    Read(j, "policy", g.policy);
    Read(j, "limits", g.limits);
    Read(j, "cooldown", g.cooldown);
    if (auto it = j.find("units"); it != j.end() && it->is_array())
        for (const auto& u : *it) {
            AdUnitBrief b;
            Read(u, "unit", b.unit);
            Read(u, "weight", b.weight);
            g.units.push_back(b);
        }
    return g;
}

// adChannel and adType are not set here; they stay at their defaults until FormatInfo derives them
// from the two texts.
AdUnitRawData Unit(const Json& j) {
    AdUnitRawData u;
    Read(j, "reqcd", u.reqcd);
    Read(j, "code", u.code);
    Read(j, "unit", u.unit);
    Read(j, "delay", u.delay);
    Read(j, "delayRatio", u.delayRatio);
    Read(j, "weight", u.weight);
    Read(j, "platform", u.platform);
    Read(j, "format", u.format);
    return u;
}

} // namespace

// The entry replaces these values as a whole, with no merging: one that leaves out "groups"
// empties the scene's groups. The code of raw is kept, because diff.code names a country and
// scenes are looked up by their own code.
void AdSceneInfo::CvtDiff(AdSceneInfo& raw, const AdSceneInfo& diff) {
    raw.interval = diff.interval;
    raw.groups = diff.groups;
    raw.ignorePurchase = diff.ignorePurchase;
    // With the list gone, formatting the same configuration again leaves this scene unchanged.
    raw.countries.reset();
}

void AdUnitRawData::FormatInfo() {
    adChannel = Name2AD_CHANNEL(platform);
    adType = Name2AD_TYPE(format);
}

AdCfg AdCfg::FromJson(const Json& j) {
    AdCfg c;
    // Valid JSON that is not an object, such as [], gives a configuration with default values and
    // empty lists, not an error.
    if (!j.is_object()) return c;
    Read(j, "admobApp", c.admobApp);
    Read(j, "huaweiApp", c.huaweiApp);
    Read(j, "maxApplovinApp", c.maxApplovinApp);
    Read(j, "vivoRpkApp", c.vivoRpkApp);
    Read(j, "oppoRpkApp", c.oppoRpkApp);
    Read(j, "huaweiRpkApp", c.huaweiRpkApp);
    Read(j, "tiktokApp", c.tiktokApp);
    Read(j, "toponApp", c.toponApp);
    Read(j, "miniApp", c.miniApp);
    Read(j, "oppoApkApp", c.oppoApkApp);
    Read(j, "vivoApkApp", c.vivoApkApp);
    Read(j, "gdRpkApp", c.gdRpkApp);
    Read(j, "quarvelsApp", c.quarvelsApp);
    Read(j, "tarqsdkApp", c.tarqsdkApp);
    Read(j, "unitStandLoadSec", c.unitStandLoadSec);
    Read(j, "fbBannerAutoRefreshSec", c.fbBannerAutoRefreshSec);
    if (auto it = j.find("scenes"); it != j.end() && it->is_array())
        for (const auto& s : *it) c.scenes.push_back(Scene(s));
    if (auto it = j.find("groups"); it != j.end() && it->is_array())
        for (const auto& g : *it) c.groups.push_back(Group(g));
    if (auto it = j.find("units"); it != j.end() && it->is_array())
        for (const auto& u : *it) c.units.push_back(Unit(u));
    return c;
}

std::optional<AdCfg> AdCfg::Parse(std::string_view text) {
    std::string error;
    auto j = JsonUtil::TryParse(text, &error);
    if (!j) {
        Log::Write(LogLevel::Error, "ad configuration is not JSON: " + error);
        return std::nullopt;
    }
    // The conversions in FromJson can throw on a bad value; caught here, the error becomes an
    // empty result that Deploy can test.
    try {
        return FromJson(*j);
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error, std::string("ad configuration has a bad value: ") + e.what());
        return std::nullopt;
    }
}

AD_CHANNEL Name2AD_CHANNEL(std::string_view name) {
    // There is no entry for "admob": it reaches GOOGLE through the fallback below, as does every
    // name not listed. "VivoRPK" is lowered to "vivorpk" and gives VIVORPK.
    static constexpr std::array<std::pair<const char*, AD_CHANNEL>, 14> names{{
        {"huawei", AD_CHANNEL::HUAWEI}, {"maxapplovin", AD_CHANNEL::MAXAPPLOVIN},
        {"vivorpk", AD_CHANNEL::VIVORPK}, {"opporpk", AD_CHANNEL::OPPORPK},
        {"huaweirpk", AD_CHANNEL::HUAWEIRPK}, {"tiktok", AD_CHANNEL::TIKTOK},
        {"topon", AD_CHANNEL::TOPON}, {"minigame", AD_CHANNEL::MINIGAME},
        {"oppoapk", AD_CHANNEL::OPPOAPK}, {"vivoapk", AD_CHANNEL::VIVOAPK},
        {"gdrpk", AD_CHANNEL::GDRPK}, {"quarvels", AD_CHANNEL::QUARVELS},
        {"tarqsdk", AD_CHANNEL::TARQSDK}, {"pelicor", AD_CHANNEL::PELICOR},
    }};
    const std::string lower = Lower(name);
    for (const auto& [n, ch] : names)
        if (lower == n) return ch;
    return AD_CHANNEL::GOOGLE;
}

// Ignores case but otherwise needs the exact name: "Reward.Video" gives VIDEO, while "rewardvideo"
// gives NONE.
AD_TYPE Name2AD_TYPE(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "banner") return AD_TYPE::BANNER;
    if (lower == "interstitial") return AD_TYPE::INTERSTITIAL;
    if (lower == "reward.video") return AD_TYPE::VIDEO;
    if (lower == "native") return AD_TYPE::NATIVE;
    if (lower == "native.interstitial") return AD_TYPE::NATIVE_INTERSTITIAL;
    if (lower == "native.banner") return AD_TYPE::NATIVE_BANNER;
    return AD_TYPE::NONE;
}

// If a scene has interval 30 and its entry for "US" has 60, the country code "US" makes it 60. The
// comparison is case-sensitive and the first matching entry wins; without a match the scene keeps
// its own values and its list.
void CountryDiffCvt(AdCfg& cfg, const std::string& countryCode) {
    for (auto& scene : cfg.scenes) {
        if (!scene.countries || scene.countries->empty()) continue;
        const auto& list = *scene.countries;
        auto it = std::find_if(list.begin(), list.end(), [&](const AdSceneInfo& e) { return e.code == countryCode; });
        if (it != list.end()) {
            const AdSceneInfo entry = *it; // CvtDiff drops the list the entry lives in
            AdSceneInfo::CvtDiff(scene, entry);
        }
    }
}

void FormatAdCfg(AdCfg& cfg) {
    // The country is asked for once, so every scene is matched against the same code.
    CountryDiffCvt(cfg, ADUtil::calleeCountryCode ? ADUtil::calleeCountryCode() : std::string());
    // Zero or less leaves the current time-out in place, which may come from an earlier deployment
    // and need not be the default.
    if (cfg.unitStandLoadSec > 0.f) ADUtil::_unitLoadOvertimeSec = cfg.unitStandLoadSec;
    for (auto& u : cfg.units) u.FormatInfo();
}

} // namespace Ad

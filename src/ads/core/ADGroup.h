#pragma once
// A waterfall of ad units that share one show cool-down: loads one requestable unit at a time,
// moves down the list when a unit fails, shows its first loaded unit.
#include "ads/core/AdCfg.h"
#include "ads/core/INative.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ad {

class ADUnitBase;

class ADGroup {
public:
    virtual ~ADGroup() = default;

    // Registry. BuildGroups throws std::invalid_argument on a repeated code, keeping what came before.
    static void BuildGroups(const std::vector<AdGroupRawData>& records);
    static ADGroup* FetchGroup(const std::string& code);
    static void ClearGroups();

    void InitGroup(const AdGroupRawData& info);
    void InitUnits();
    void ReleaseUnits();
    void Destroy();

    void Load(std::string& result) { LoadSingleUnit(result); }
    void LoadSingleUnit(std::string& result);
    void LoadAllUnits();
    void InvokeUnitLoad(ADUnitBase& unit);
    bool isAvaiable() const;
    void Show(const std::string& sceneName);
    // The first ready unit when it is a native one; none otherwise.
    INativeUnit* FetchAvaiableNativeUnit() const;

    virtual void OnUnitFail(ADUnitBase& unit);
    void OnUnitLoadFail(ADUnitBase& unit);
    void OnUnitClose(ADUnitBase& unit);
    void OnUnitCloseOnOtherGroup(ADUnitBase& unit);
    void CheckGroupFailed();
    static bool CheckGroup4Load(ADGroup& group);

    int DevFetchState() const;
    ADUnitBase* DevFetchUnit(const std::string& code) const;

    const AdGroupRawData& info() const { return _info; }
    const std::vector<ADUnitBase*>& units() const { return _lstUnits; }

    std::function<void(bool)> calleeClose;
    std::function<void(const std::string&)> calleeFailed;

protected:
    AdGroupRawData _info;
    std::vector<ADUnitBase*> _lstUnits;

private:
    static inline std::map<std::string, std::unique_ptr<ADGroup>> _dictGroup;
};

// The group kind for banners: a failed banner is torn down before the waterfall moves on.
class BannerGroup : public ADGroup {
public:
    void OnUnitFail(ADUnitBase& unit) override;
};

// The configuration registries and the subscriptions of groups to unit results.
class ADCenter {
public:
    ADCenter() = delete;
    // Builds units, groups and scenes in that order. A repeated code stops the deployment at that
    // record (logged); false then, with what was registered before it kept.
    static bool DeployAd(const AdCfg& cfg);
    static const AdUnitRawData* FetchUnitInfo(const std::string& code);
    static int UnitWeight(const std::string& code);

    static void Subscribe(const std::string& groupName, const std::string& unitName);
    static void UnSubscribe(const std::string& groupName, const std::string& unitName);
    static bool HasSubscribe(const std::string& groupName, const std::string& unitName);
    static void RemoveSubscribes(const std::string& unitName) { _dictUnitSubscribe.erase(unitName); }
    // Banners are torn down and no group waits for anything but rewarded videos any more.
    static void RemoveUnitForNoAds();
    // Every banner closes and no banner load waits.
    static void RemoveAllBanner();

    static void ResetForTests();

private:
    static inline std::map<std::string, AdUnitRawData> _dictUnitInfo;
    static inline std::map<std::string, std::vector<std::string>> _dictUnitSubscribe;
};

} // namespace Ad

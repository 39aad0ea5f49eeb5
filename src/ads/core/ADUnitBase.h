#pragma once
// One placement of one ad network in one format: its state, timings, reward flag and the
// callbacks through which groups and the request queue hear of its results.
#include "ads/core/ADUtil.h"
#include "ads/core/AdCfg.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ad {

enum class AD_UNIT_STATE { INIT = 0, LOADING, LOADED, ERROR, SHOWUP, IMPRESSION, CLOSED };

struct AD_UNIT_EVT {
    static constexpr const char* REQUEST = "ad_request";
    static constexpr const char* ERROR = "ad_error";
    static constexpr const char* LOADED = "ad_loaded";
    static constexpr const char* SHOWED = "ad_showed";
    static constexpr const char* CLICK = "ad_clicked";
    static constexpr const char* THROTTLE = "ad_throttle";
    static constexpr const char* CLOSE = "ad_close";
    static constexpr const char* CHECK = "ad_check";
    static constexpr const char* PAID = "ad_paid";
    static constexpr const char* SCENE_SHOW = "ad_scene_show";
    static constexpr const char* NATIVE_INTERSTITIAL_TRAP = "ad_native_insert_trap";
};

enum class Throttle_Result { NONE = 0, CD, GAME, RDM_LIMIT, CD_LIMIT, GAME_LIMIT, NO_AD, NO_SUIT };

// A multicast of unit callbacks; each entry is keyed by its owner so that it can be taken out.
class UnitCallbacks {
public:
    void Add(const void* owner, calleeUnitBack cb) { _entries.push_back({owner, std::move(cb)}); }
    void Remove(const void* owner) { std::erase_if(_entries, [&](const Entry& e) { return e.owner == owner; }); }
    void Clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    // Runs a copy, so a callback may change the list.
    void Invoke(ADUnitBase& unit) const {
        auto copy = _entries;
        for (auto& e : copy)
            if (e.cb) e.cb(unit);
    }

private:
    struct Entry {
        const void* owner;
        calleeUnitBack cb;
    };
    std::vector<Entry> _entries;
};

class ADUnitBase {
public:
    static const std::array<const char*, 15> AD_CHANNEL_NAME;

    virtual ~ADUnitBase() = default;

    // Registry. BuildUnits throws std::invalid_argument on a repeated code, keeping what came before.
    static void BuildUnits(const std::vector<AdUnitRawData>& records);
    static ADUnitBase* FetchUnit(const std::string& code);
    static void ClearUnits();
    static const std::map<std::string, std::unique_ptr<ADUnitBase>>& units() { return _dictUnit; }

    void InitUint(const AdUnitRawData& record);

    virtual void Dispose();
    virtual bool occupied() const { return false; }
    virtual void Request(bool isBackUp, int gameName);
    virtual void LoadAd();
    virtual void RebuildRawUnit();
    virtual void DisposeRawUnit();
    virtual void Show();
    virtual bool IsUnitAvaiable() const { return _curState == AD_UNIT_STATE::LOADED; }

    void GroupShow(const std::string& group, const std::string& sceneName);
    void OnRequest(bool isBackUp, int gameName);
    void OnLoaded();
    void OnError(const std::string& errorMsg);
    void OnImpression();
    void OnClick();
    void OnVideoReward() { _canBeRewared = true; }
    void OnPaid(int paidType, std::int64_t paidValue);
    void OnClose(bool sendEvent);
    void OnLoadFeedback();
    void DetectRequestConflict();
    void DetectAbandoned();
    void RestoreState() { _preState = _curState; }
    static constexpr double GetPaidParam() { return 1000000.0; }

    bool isInit() const { return _curState == AD_UNIT_STATE::INIT; }
    bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
    bool failed() const { return _curState == AD_UNIT_STATE::ERROR; }
    bool invalidate() const { return failed() || _curState == AD_UNIT_STATE::CLOSED; }
    bool showing() const { return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION; }
    bool isAvaiable() const { return IsUnitAvaiable(); }
    bool canVideoReward() const { return _canBeRewared; }
    bool onReqCD() const;
    bool isLoadOvertime() const;
    AD_UNIT_STATE state() const { return _curState; }
    AD_UNIT_STATE preState() const { return _preState; }
    float reqStartTime() const { return _reqStartTime; }

    AD_CHANNEL _ch = AD_CHANNEL::GOOGLE;
    AD_TYPE _type = AD_TYPE::NONE;
    std::string _key;
    std::string _code;
    std::string _strCh;
    std::string _lastGroupShown;
    std::string _lastSceneShown;

    UnitCallbacks calleeClose;
    UnitCallbacks calleeFail;
    calleeUnitBack calleeLoadFeedback;

    std::string devLastError;
    float devLoadSec = 0.f;

protected:
    // Hands a notification of this unit to the main-thread runner; it finds the unit again by
    // code, so a unit cleared in between is not touched.
    void Defer(void (*run)(ADUnitBase&));

    int _gameName = -1;
    AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT;
    AD_UNIT_STATE _preState = AD_UNIT_STATE::INIT;
    bool _abandoned = false;
    float _reqStartTime = -1.f;
    float _reqItvSec = 0.f;
    bool _canBeRewared = false;
    float _lastErrorTime = -1.f;
    float _lastLoadedTime = -1.f;

private:
    static inline std::map<std::string, std::unique_ptr<ADUnitBase>> _dictUnit;
};

} // namespace Ad

/*
 * Keeps a registry of ad groups, each an ordered list of units, and a table of which groups wait
 * for which unit's result. Loading subscribes a group to a unit and requests it; the unit's fail
 * and close callbacks reach each group that lists it, and the subscription decides whether that
 * group reacts. A failure passes the request down the list, while a close ends the show and hands
 * the reward flag to calleeClose. Groups hold raw pointers to units owned elsewhere, so they must
 * let go before the units are rebuilt or cleared.
 */
#include "ads/core/ADGroup.h"

#include "ads/core/ADSceneBase.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/AdMonitor.h"
#include "ads/core/AdReqCenter.h"
#include "ads/core/IBanner.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Ad {

void ADGroup::BuildGroups(const std::vector<AdGroupRawData>& records) {
    // The old groups go first, so if the third record repeats a code, the first two new groups
    // stay registered and none of the old ones do.
    ClearGroups();
    for (const auto& r : records) {
        if (_dictGroup.count(r.code)) throw std::invalid_argument("repeated ad group code \"" + r.code + "\"");
        std::unique_ptr<ADGroup> g = ADUtil::ContainBanner(r) ? std::make_unique<BannerGroup>() : std::make_unique<ADGroup>();
        g->InitGroup(r);
        _dictGroup.emplace(r.code, std::move(g));
        AdMonitor::OnGroupInit(r.cooldown);
    }
}

ADGroup* ADGroup::FetchGroup(const std::string& code) {
    auto it = _dictGroup.find(code);
    return it == _dictGroup.end() ? nullptr : it->second.get();
}

void ADGroup::ClearGroups() {
    for (auto& [code, g] : _dictGroup) {
        g->calleeClose = nullptr;
        // The callbacks on the units capture this group's address. They must be gone before the
        // map destroys the group, or a later unit event would call into a dead object.
        g->ReleaseUnits();
    }
    _dictGroup.clear();
}

void ADGroup::InitGroup(const AdGroupRawData& info) {
    _info = info;
    InitUnits();
}

void ADGroup::InitUnits() {
    _lstUnits.clear();
    for (const auto& b : _info.units) {
        ADUnitBase* u = ADUnitBase::FetchUnit(b.unit);
        // A code without a registered unit is skipped, so _lstUnits may be shorter than
        // _info.units or even empty.
        if (!u) continue;
        _lstUnits.push_back(u);
        // The group's address is the key that ReleaseUnits removes by, which leaves the callbacks
        // of other groups on a shared unit alone. The call is virtual, so a BannerGroup gets its
        // own override.
        u->calleeFail.Add(this, [this](ADUnitBase& unit) { OnUnitFail(unit); });
        u->calleeClose.Add(this, [this](ADUnitBase& unit) { OnUnitClose(unit); });
    }
}

void ADGroup::ReleaseUnits() {
    for (auto* u : _lstUnits) {
        u->calleeFail.Remove(this);
        u->calleeClose.Remove(this);
    }
    _lstUnits.clear();
}

void ADGroup::Destroy() {
    calleeClose = nullptr;
    ReleaseUnits();
}

// Returns false when a unit is ready or already busy, and subscribes the group to that unit so it
// still hears the outcome. A ready unit stops the load even if occupied; a unit that has been
// loading past its time limit does not.
bool ADGroup::CheckGroup4Load(ADGroup& group) {
    for (auto* u : group._lstUnits) {
        const bool stops = u->isAvaiable() ||
                           (!u->occupied() && ((u->isLoading() && !u->isLoadOvertime()) || u->showing()));
        if (stops) {
            ADCenter::Subscribe(group._info.code, u->_code);
            return false;
        }
    }
    return true;
}

// Requests at most one unit and reports "add" for it. With an occupied unit, one cooling down and
// a free one, the first is skipped, the second sets "cd" and the third is requested with "add".
// "exist" remains when the check above stops the load, or when the list is empty or fully
// occupied.
void ADGroup::LoadSingleUnit(std::string& result) {
    result = "exist";
    if (!CheckGroup4Load(*this)) return;
    for (auto* u : _lstUnits) {
        if (u->occupied()) continue;
        if (u->onReqCD() || u->isLoadOvertime()) {
            result = "cd";
            continue;
        }
        result = "add";
        InvokeUnitLoad(*u);
        return;
    }
}

// Unlike LoadSingleUnit, a ready or loading unit here rules out only itself, so several requests
// can start in one call.
void ADGroup::LoadAllUnits() {
    for (auto* u : _lstUnits)
        if (!u->occupied() && !u->isAvaiable() && !u->isLoading() && !u->showing() && !u->onReqCD() &&
            !u->isLoadOvertime())
            InvokeUnitLoad(*u);
}

void ADGroup::InvokeUnitLoad(ADUnitBase& unit) {
    // Subscribing comes first because OnUnitFail ignores units without a subscription; a failure
    // reported from inside Request would otherwise be lost.
    ADCenter::Subscribe(_info.code, unit._code);
    unit.Request(false, -1);
}

bool ADGroup::isAvaiable() const {
    return std::any_of(_lstUnits.begin(), _lstUnits.end(), [](ADUnitBase* u) { return u->isAvaiable(); });
}

INativeUnit* ADGroup::FetchAvaiableNativeUnit() const {
    for (auto* u : _lstUnits)
        if (u->isAvaiable()) return dynamic_cast<INativeUnit*>(u);
    return nullptr;
}

void ADGroup::Show(const std::string& sceneName) {
    auto it = std::find_if(_lstUnits.begin(), _lstUnits.end(), [](ADUnitBase* u) { return u->isAvaiable(); });
    if (it == _lstUnits.end()) return;
    ADUnitBase* u = *it;
    // The subscription and both names must be in place before the unit's Show: the fail and close
    // handlers use them to tell whether the event belongs to this group's show, and it may arrive
    // during the call.
    ADCenter::Subscribe(_info.code, u->_code);
    u->_lastGroupShown = _info.code;
    u->_lastSceneShown = sceneName;
    u->Show();
    AdMonitor::OnGroupShow(_info.cooldown);
}

void ADGroup::OnUnitFail(ADUnitBase& unit) {
    if (!ADCenter::HasSubscribe(_info.code, unit._code)) return;
    ADCenter::UnSubscribe(_info.code, unit._code);
    if (unit._lastGroupShown == _info.code) {
        // A show of ours that was refused or broke off: no close will come, so the scene hears
        // "no reward" now instead of waiting for ever.
        unit._lastGroupShown.clear();
        unit._lastSceneShown.clear();
        if (calleeClose) {
            // The callback is moved out and the member emptied before the call, so it fires once
            // and may itself install a new calleeClose without having it wiped.
            auto cb = std::move(calleeClose);
            calleeClose = nullptr;
            cb(false);
        }
    }
    OnUnitLoadFail(unit);
}

void BannerGroup::OnUnitFail(ADUnitBase& unit) {
    // Runs before the base handler, which may request the next unit, and regardless of any
    // subscription. A group with a single banner keeps its raw unit.
    if (_lstUnits.size() > 1) unit.RebuildRawUnit();
    ADGroup::OnUnitFail(unit);
}

// Looks for a replacement below the failed unit. With units A, B, C and A failing: if B is cooling
// down and C is idle, C is requested; if B is ready, loading or showing, nothing is. A unit that
// is not in the list ends the walk at once.
void ADGroup::OnUnitLoadFail(ADUnitBase& unit) {
    ADUnitBase* cur = &unit;
    // Each pass moves one place down, so the walk ends within the waterfall's length.
    for (std::size_t guard = 0; guard <= _lstUnits.size(); ++guard) {
        auto it = std::find(_lstUnits.begin(), _lstUnits.end(), cur);
        if (it == _lstUnits.end()) return;
        if (std::next(it) == _lstUnits.end()) {
            // The end of the list was reached without a request, though a unit higher up may still
            // be ready; CheckGroupFailed looks at that.
            CheckGroupFailed();
            return;
        }
        ADUnitBase* next = *std::next(it);
        if (next->isAvaiable() || next->isLoading() || next->showing()) return;
        if (!next->onReqCD()) {
            InvokeUnitLoad(*next);
            return;
        }
        cur = next;
    }
}

void ADGroup::CheckGroupFailed() {
    // Unlike calleeClose, this callback is kept after the call and can fire again on a later
    // failure.
    if (calleeFailed && !isAvaiable()) calleeFailed(_info.code);
}

void ADGroup::OnUnitClose(ADUnitBase& unit) {
    if (!ADCenter::HasSubscribe(_info.code, unit._code)) return;
    ADCenter::UnSubscribe(_info.code, unit._code);
    // The closed show belonged to another group that shares this unit, so calleeClose and the
    // cool-down of this group stay untouched.
    if (unit._lastGroupShown != _info.code) {
        OnUnitCloseOnOtherGroup(unit);
        return;
    }
    AdMonitor::OnGroupClose(_info.cooldown);
    if (calleeClose) {
        auto cb = std::move(calleeClose);
        calleeClose = nullptr;
        cb(unit.canVideoReward());
    }
}

void ADGroup::OnUnitCloseOnOtherGroup(ADUnitBase&) {
    // The shared unit may have been this group's only ready one; a replacement is requested only
    // if no other is ready.
    if (isAvaiable()) return;
    std::string result;
    LoadSingleUnit(result);
}

int ADGroup::DevFetchState() const {
    if (isAvaiable()) return static_cast<int>(AD_UNIT_STATE::LOADED);
    if (_lstUnits.empty()) return static_cast<int>(AD_UNIT_STATE::INIT);
    // Without a ready unit, the last one in the list speaks for the whole group: loading and error
    // pass through, and other states are reported as INIT.
    const auto s = _lstUnits.back()->state();
    if (s == AD_UNIT_STATE::LOADING || s == AD_UNIT_STATE::ERROR) return static_cast<int>(s);
    return static_cast<int>(AD_UNIT_STATE::INIT);
}

ADUnitBase* ADGroup::DevFetchUnit(const std::string& code) const {
    for (auto* u : _lstUnits)
        if (u->_code == code) return u;
    return nullptr;
}

// ---- ADCenter ----

bool ADCenter::DeployAd(const AdCfg& cfg) {
    try {
        // Repeated unit codes are caught before anything else is torn down, so such a
        // configuration leaves the old groups, units and scenes in place, while this table already
        // holds the new records up to the repeat.
        _dictUnitInfo.clear();
        for (const auto& u : cfg.units)
            if (!_dictUnitInfo.emplace(u.code, u).second)
                throw std::invalid_argument("repeated ad unit code \"" + u.code + "\"");
        // Groups point at units: let go of the old groups before their units go.
        ADGroup::ClearGroups();
        ADUnitBase::BuildUnits(cfg.units);
        ADGroup::BuildGroups(cfg.groups);
        ADSceneBase::BuildScenes(cfg.scenes);
        return true;
    } catch (const std::invalid_argument& e) {
        Log::Write(LogLevel::Error, std::string("ad configuration deployment stopped: ") + e.what());
        return false;
    }
}

const AdUnitRawData* ADCenter::FetchUnitInfo(const std::string& code) {
    auto it = _dictUnitInfo.find(code);
    // The pointer leads into the map and is valid only until the next DeployAd or ResetForTests
    // clears it.
    return it == _dictUnitInfo.end() ? nullptr : &it->second;
}

int ADCenter::UnitWeight(const std::string& code) {
    const auto* info = FetchUnitInfo(code);
    return info ? info->weight : 0;
}

void ADCenter::Subscribe(const std::string& groupName, const std::string& unitName) {
    auto& list = _dictUnitSubscribe[unitName];
    // A group is listed once however often it subscribes; loading and then showing a unit both
    // come through here.
    if (std::find(list.begin(), list.end(), groupName) == list.end()) list.push_back(groupName);
}

void ADCenter::UnSubscribe(const std::string& groupName, const std::string& unitName) {
    auto it = _dictUnitSubscribe.find(unitName);
    if (it != _dictUnitSubscribe.end()) std::erase(it->second, groupName);
}

bool ADCenter::HasSubscribe(const std::string& groupName, const std::string& unitName) {
    auto it = _dictUnitSubscribe.find(unitName);
    return it != _dictUnitSubscribe.end() &&
           std::find(it->second.begin(), it->second.end(), groupName) != it->second.end();
}

void ADCenter::RemoveUnitForNoAds() {
    for (const auto& [code, unit] : ADUnitBase::units()) {
        if (unit->_type == AD_TYPE::BANNER || unit->_type == AD_TYPE::NATIVE_BANNER) unit->DisposeRawUnit();
        // Without subscribers, later fail and close events of these units end at the HasSubscribe
        // check in each group.
        if (unit->_type != AD_TYPE::VIDEO) RemoveSubscribes(code);
    }
}

void ADCenter::RemoveAllBanner() {
    for (const auto& [code, unit] : ADUnitBase::units())
        if (auto* banner = dynamic_cast<IBanner*>(unit.get())) banner->CloseOnShow();
    AdReqCenter::inst().RemovePendingBanner();
}

void ADCenter::ResetForTests() {
    ADSceneBase::ClearAllScenes();
    // Groups go before units because ReleaseUnits still reaches through the unit pointers to
    // remove its callbacks.
    ADGroup::ClearGroups();
    ADUnitBase::ClearUnits();
    _dictUnitInfo.clear();
    _dictUnitSubscribe.clear();
}

} // namespace Ad

/*
 * Connects a placement's code to ad groups, which it looks up by code on each load or show, so a
 * scene stores no group pointers. Loading walks the groups in configured order; showing takes the
 * first suitable one, hangs a callback on it and records the show. The close returns through
 * OnGroupClose to the caller's callbacks, which are used up by one close and so must be set before
 * each Show.
 */
#include "ads/core/ADSceneBase.h"

#include "ads/core/ADGroup.h"
#include "ads/core/ADUtil.h"
#include "ads/core/AdMonitor.h"

#include <stdexcept>

namespace Ad {

void ADSceneBase::BuildScenes(const std::vector<AdSceneInfo>& records) {
    for (const auto& r : records) {
        if (_dictScene.count(r.code)) throw std::invalid_argument("repeated ad scene code \"" + r.code + "\"");
        _dictScene.emplace(r.code, GenScene(r));
    }
}

std::unique_ptr<ADSceneBase> ADSceneBase::GenScene(const AdSceneInfo& info) {
    auto s = std::make_unique<ADSceneBase>();
    s->Init(info);
    return s;
}

ADSceneBase* ADSceneBase::FetchScene(const std::string& code) {
    auto it = _dictScene.find(code);
    return it == _dictScene.end() ? nullptr : it->second.get();
}

void ADSceneBase::ClearAllScenes() {
    for (auto& [code, s] : _dictScene) s->Destroy();
    _dictScene.clear();
}

void ADSceneBase::Destroy() {
    _info.reset();
    calleeClose = nullptr;
    calleeVideoClose = nullptr;
}

void ADSceneBase::Load() {
    if (!_info) return;
    std::string result;
    LoadGroup(result);
}

void ADSceneBase::LoadGroup(std::string& result) {
    result = "no_group";
    if (!_info) return;
    for (const auto& brief : _info->groups) {
        ADGroup* g = ADGroup::FetchGroup(brief.group);
        if (!g) continue;
        std::string groupResult;
        // For this policy the weight acts as a daily show count. With weight 3 and 2 shows so far,
        // 2 < 3 loads this group alone and ends the walk; at 3 shows the group is still loaded
        // below, but the later groups get their turn too.
        if (brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT &&
            ADUtil::FetchDailyShowCntInScene(_info->code, brief.group) < brief.weight) {
            g->LoadSingleUnit(groupResult);
            result = "no_group";
            return;
        }
        g->LoadSingleUnit(groupResult);
        result = ADUtil::GetSceneCheckResult(groupResult, result);
    }
}

// The configured order decides, not the weight or the daily count. A group in its cool-down is
// passed over even with a unit ready.
ADGroup* ADSceneBase::FetchSuitGroup() const {
    if (!_info) return nullptr;
    for (const auto& brief : _info->groups) {
        ADGroup* g = ADGroup::FetchGroup(brief.group);
        if (g && g->isAvaiable() && !AdMonitor::InGlobalGroupShowCD(g->info().cooldown)) return g;
    }
    return nullptr;
}

void ADSceneBase::ShowNative(const std::function<void(std::shared_ptr<INativeWrapper>)>& calleeShowNative) const {
    std::shared_ptr<INativeWrapper> wrapper;
    // Only the first suitable group is asked. If its first ready unit is not native, the callback
    // gets an empty wrapper and later groups are not tried.
    if (const ADGroup* g = FetchSuitGroup())
        if (INativeUnit* unit = g->FetchAvaiableNativeUnit()) wrapper = unit->PopAsWrapper();
    if (calleeShowNative) calleeShowNative(std::move(wrapper));
}

void ADSceneBase::Show() {
    ADGroup* g = FetchSuitGroup();
    if (!g) {
        // Nothing to show: the caller hears "closed, no reward" now rather than never.
        OnGroupClose(false);
        return;
    }
    // Set before the group's Show, because a refused show can report back through OnUnitFail
    // during that call.
    g->calleeClose = [this](bool canRwd) { OnGroupClose(canRwd); };
    // Copied up front so that OnShow need not reach through g after callbacks may have run.
    const std::string groupCode = g->info().code;
    g->Show(name());
    OnShow(groupCode);
}

void ADSceneBase::OnGroupClose(bool canVideoReward) {
    if (calleeClose) {
        // Each callback is taken out before it runs, so it may set up the next Show without its
        // new callback being cleared. calleeClose runs before calleeVideoClose.
        auto cb = std::move(calleeClose);
        calleeClose = nullptr;
        cb();
    }
    if (calleeVideoClose) {
        auto cb = std::move(calleeVideoClose);
        calleeVideoClose = nullptr;
        cb(canVideoReward);
    }
}

void ADSceneBase::OnShow(const std::string& groupName) {
    if (!_info) return;
    for (const auto& brief : _info->groups)
        if (brief.group == groupName && brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT) {
            // This is the count that LoadGroup compares with the weight. Returning at the first
            // match counts a show once even if the group is listed twice.
            ADUtil::ShowOnceInScene4DailySave(_info->code, groupName);
            return;
        }
}

} // namespace Ad

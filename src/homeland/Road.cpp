/*
 * Drives one road in the scene from the record its manager holds. Awake registers the road and
 * finds its parts; Start reads the record and, if the road is unbuilt, puts it up for sale.
 * Payments are written back to the record as they arrive, and completion asks the manager to
 * build, which calls UpdateData back on this object to apply the new state. The switcher's OnBuild
 * event starts the drop-in of the pieces. Registration has to come before UpdateData, which
 * returns early when the id has no record.
 */
#include "homeland/Road.h"

#include "config/homeland/RoadData.h"
#include "core/audio/EffectManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/piles/MoneyPicker.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/RoadManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::Road);

namespace GameLogic::Homeland {

// Whole coin models contained in the reward, held between 1 and 1000000000. A reward of 250 at 100
// per model gives trunc(2.5) = 2; a reward of 150 gives 1.
int Road::CoinBurstCount(double reward, double perModel) {
    // The negated comparison also catches a NaN perModel, which a plain `perModel <= 0.0` would
    // let through.
    if (!(perModel > 0.0) || !std::isfinite(reward)) return 1;
    const double n = std::trunc(reward / perModel);
    if (n < 2.0) return 1;
    // Capped before the cast, because converting a double beyond int's range is undefined.
    return n > 1e9 ? 1000000000 : static_cast<int>(n);
}

// Piece `index` starts index * interval seconds into the drop-in and eases along half a cosine
// wave. With duration 1 and interval 0.1, piece 2 stays at 0 until 0.2 s, reaches 0.5 at 0.7 s and
// 1 at 1.2 s.
float Road::PieceProgress(float elapsed, int index, float duration, float interval) {
    // Avoids dividing by zero: without a duration the piece counts as landed.
    if (duration <= 0.f) return 1.f;
    if (interval < 0.f) interval = 0.f;
    const float a = std::clamp((elapsed - interval * static_cast<float>(index)) / duration, 0.f, 1.f);
    return (1.f - std::cos(std::numbers::pi_v<float> * a)) / 2.f;
}

void Road::Awake() {
    RoadManager::inst().RegisterRoad(this);
    _registered = true;
    if (_builtStateSwitcher.get() == nullptr) _builtStateSwitcher = GetComponentInChildren<BuiltStateObjectSwitcher>(false);
    // Subscribed here so that the listener is in place before Start's UpdateData first switches
    // the look.
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->OnBuild += _onBuild;
    if (_buildTrigger.get() == nullptr) _buildTrigger = GetComponentInChildren<DiamondTrigger>(true);
}

void Road::Start() {
    UpdateData();
    // _data is still null when the id has no record or no table row; such a road is not offered
    // for sale.
    if (DiamondTrigger* trigger = _buildTrigger.get(); trigger != nullptr && _data != nullptr && !isBuilt) {
        const auto* cost = dynamic_cast<const DiamondResourceData*>(_data->BuildCost.get());
        trigger->SetCost(cost != nullptr ? cost->Count : 0);
        trigger->onComplete.AddListener(_onBuildTrigger);
        trigger->onCostChanged.AddListener(_onBuildCostChanged);
        trigger->SetCurCost(_buildPaid);
    }
    _hooked = true;
}

void Road::OnDestroy() {
    if (_hooked)
        if (DiamondTrigger* trigger = _buildTrigger.get()) {
            trigger->onComplete.RemoveListener(_onBuildTrigger);
            trigger->onCostChanged.RemoveListener(_onBuildCostChanged);
        }
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->OnBuild -= _onBuild;
    // The tween's callbacks capture this, so it must not run on after the road is gone.
    if (_buildTween.IsActive()) _buildTween.Kill();
    if (_registered && RoadManager::HasInstance()) RoadManager::inst().RemoveRoad(this);
}

void Road::UpdateData() {
    RoadManager& manager = RoadManager::inst();
    auto it = manager.DictRoadRuntimeData().find(id);
    if (it == manager.DictRoadRuntimeData().end()) return;
    isBuilt = it->second.isBuilt;
    _buildPaid = it->second.buildPaid;
    _data = manager.GetRoadData(id);
    if (BuiltStateObjectSwitcher* switcher = _builtStateSwitcher.get()) switcher->Switch(isBuilt, true);
    if (DiamondTrigger* trigger = _buildTrigger.get()) {
        if (!isBuilt) trigger->SetCurCost(_buildPaid);
        // Once bought the pay spot closes, so the reward cannot be bought a second time.
        else trigger->gameObject()->SetActive(false);
    }
}

void Road::StopBuildAnim() {
    if (_buildTween.IsActive()) _buildTween.Kill();
    _buildTween = Tweening::Tween();
    // A drop-in cut short lands its pieces where they belong.
    for (const Piece& p : _pieces)
        if (Transform* t = p.transform.get()) t->SetPosition(p.end);
}

// Lifts the built pieces by the Y offset, then lets a single tween over the whole drop-in move
// them all, each by its own PieceProgress. Null entries are left out.
void Road::PlayBuildAnim(const std::vector<Ref<GameObject>>& builtObjects, const std::vector<Ref<GameObject>>&) {
    if (builtObjects.empty()) return;
    // Before reading the end positions: a running drop-in holds its pieces in the air.
    StopBuildAnim();
    _pieces.clear();
    const Vector3 lift = Vector3(0.f, 1.f, 0.f) * _roadPieceBuildYOffset;
    for (const Ref<GameObject>& entry : builtObjects) {
        GameObject* g = entry.get();
        if (g == nullptr) continue;
        // The resting position is read before the lift; the other way round, the piece would come
        // to rest in the air.
        Piece p{Ref<Transform>(g->transform()), g->transform()->position()};
        g->transform()->SetPosition(p.end + lift);
        _pieces.push_back(p);
    }
    if (_pieces.empty()) return;
    const float duration = _roadPieceBuildDuration > 0.f ? _roadPieceBuildDuration : 0.f;
    if (duration == 0.f) {
        // The pieces have already been lifted at this point, so they must be put back down.
        StopBuildAnim();
        return;
    }
    const float interval = _roadPieceBuildIntervel > 0.f ? _roadPieceBuildIntervel : 0.f;
    // The last piece starts after all the intervals: 11 pieces with duration 1 and interval 0.1
    // take 1 + 0.1 * 10 = 2 seconds.
    const float total = duration + interval * static_cast<float>(_pieces.size() - 1);
    _buildProgress = 0.f;
    _buildTween = Tweening::Tweens::To([this] { return _buildProgress; },
                             [this, total, duration, interval, lift](float p) {
                                 _buildProgress = p;
                                 const float t = total * p;
                                 for (std::size_t i = 0; i < _pieces.size(); ++i) {
                                     Transform* tr = _pieces[i].transform.get();
                                     // A piece destroyed during the drop-in is skipped but keeps
                                     // its index, so the timing of the others does not shift.
                                     if (tr == nullptr) continue;
                                     const float e = PieceProgress(t, static_cast<int>(i), duration, interval);
                                     const Vector3 start = _pieces[i].end + lift;
                                     tr->SetPosition(start + e * (_pieces[i].end - start));
                                 }
                             },
                             1.f, total);
    // Linear, because p is turned back into elapsed seconds; the easing is already done for each
    // piece.
    _buildTween.SetEase(Tweening::Ease::Linear).SetTarget(*this);
}

void Road::OnBuildCostChanged(int curCost, int) {
    std::optional<RoadRuntimeData> record = RoadManager::inst().GetRoadRuntimeData(id);
    if (!record) return;
    // The record is changed as a copy and put back whole, which preserves isBuilt and marks the
    // save dirty.
    record->buildPaid = curCost;
    _buildPaid = curCost;
    RoadManager::inst().SetRoadRuntimeData(id, *record);
}

void Road::OnBuildTrigger() {
    // Kept from before the call, since BuildRoad comes back through UpdateData and sets isBuilt;
    // afterwards a first purchase would look like a repeat.
    const bool wasBuilt = isBuilt;
    RoadManager::inst().BuildRoad(id);
    if (wasBuilt) return;
    if (auto* effects = Utility::EffectManager::inst())
        effects->PlayEffect(Utility::EnumEffectType::UnlockWorkbench, transform()->position(), true);
    const auto* reward = _data != nullptr ? dynamic_cast<const MoneyResourceData*>(_data->Reward.get()) : nullptr;
    Player::Player* player = Player::Player::inst();
    if (reward == nullptr || player == nullptr) return;
    const int count = CoinBurstCount(reward->Count.ToDouble(), MoneyManager::inst().GetPerModelMoney().ToDouble());
    Transform* from = _moneyGeneratePoint.get() != nullptr ? _moneyGeneratePoint.get() : transform();
    // The amount is 0 because BuildRoad has already added the reward to the wallet.
    MoneyPicker::Pick(BigInteger(0), player->transform(), count, from);
}

} // namespace GameLogic::Homeland

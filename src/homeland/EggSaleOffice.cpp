/*
 * Turns egg sale rewards into money and diamond piles and keeps totals of what has not been
 * collected. Start refills the piles from the saved record, SaleEgg adds to piles and totals, and
 * the piles' collect events lower the totals again. Every sale or pickup ends in WriteRecord,
 * which stores both totals with EggSaleOfficeManager for the next Start.
 */
#include "homeland/EggSaleOffice.h"

#include "ads/game/AnalysticsUtil.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/EggSaleOfficeManager.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::EggSaleOffice);

namespace GameLogic::Homeland {

void EggSaleOffice::Awake() {
    // A pile already assigned is kept; the search through the children is just the fallback.
    if (_moneyMatrix.get() == nullptr) _moneyMatrix = GetComponentInChildren<MoneyMatrix>(false);
    if (_diamondMatrix.get() == nullptr) _diamondMatrix = GetComponentInChildren<DiamondMatrix>(false);
    EggSaleOfficeManager::inst().RegisterEggSaleOffice(this);
    _registered = true;
}

void EggSaleOffice::Start() {
    // Without a record the totals keep their initial values, and the piles are filled from those.
    if (auto record = EggSaleOfficeManager::inst().GetEggSaleOfficeRuntimeData(id)) {
        _totalMoney = record->money;
        _totalDiamond = record->diamond;
    }
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(_totalMoney, RewardPosition(), false);
    if (DiamondMatrix* pile = _diamondMatrix.get()) pile->AddDiamond(_totalDiamond, RewardPosition(), false);
    // Hooked after the refill, so no collect event raised while the piles are being filled can
    // lower the restored totals.
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->onCollectCoins += _onCollectCoins;
    if (DiamondMatrix* pile = _diamondMatrix.get()) pile->onCollectDiamond += _onCollectDiamond;
    _hooked = true;
}

void EggSaleOffice::OnDestroy() {
    // An office destroyed before its Start has added no handlers, so there are none to take off.
    if (_hooked) {
        if (MoneyMatrix* pile = _moneyMatrix.get()) pile->onCollectCoins -= _onCollectCoins;
        if (DiamondMatrix* pile = _diamondMatrix.get()) pile->onCollectDiamond -= _onCollectDiamond;
    }
    if (_registered && EggSaleOfficeManager::HasInstance()) EggSaleOfficeManager::inst().UnregisterEggSaleOffice(this);
}

Vector3 EggSaleOffice::RewardPosition() const {
    // The spawn point is optional; without one, rewards appear at the office itself.
    return _rewardSpawnPoint.get() != nullptr ? _rewardSpawnPoint->position() : transform()->position();
}

void EggSaleOffice::SaleEgg(const ResourceData* reward) {
    if (reward == nullptr) return;
    HandleResource(reward);
    // A null extra reward is harmless: dynamic_cast turns null into null, so neither branch runs.
    // Both rewards are counted before the single write that follows.
    HandleResource(EggSaleOfficeManager::inst().GetAdditionReward());
    WriteRecord();
}

// The reward's run-time class picks the pile, and other kinds of resource are ignored. Counts of
// zero or less are turned away, so a reward can never lower a total.
void EggSaleOffice::HandleResource(const ResourceData* resource) {
    if (const auto* diamond = dynamic_cast<const DiamondResourceData*>(resource)) {
        if (diamond->Count <= 0) return;
        if (DiamondMatrix* pile = _diamondMatrix.get()) pile->AddDiamond(diamond->Count, RewardPosition(), true);
        _totalDiamond += diamond->Count;
    } else if (const auto* money = dynamic_cast<const MoneyResourceData*>(resource)) {
        if (money->Count <= BigInteger(0)) return;
        if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(money->Count, RewardPosition(), true);
        _totalMoney += money->Count;
    }
}

void EggSaleOffice::WriteRecord() {
    // Built afresh from the totals, which are the authority here; the stored record is replaced,
    // not edited.
    EggSaleOfficeRuntimeData record;
    record.id = id;
    record.money = _totalMoney;
    record.diamond = _totalDiamond;
    EggSaleOfficeManager::inst().SetEggSaleOfficeRuntimeData(id, record);
}

void EggSaleOffice::OnCollectCoins(const BigInteger& amount) {
    _totalMoney -= amount;
    // A pickup larger than the total leaves zero, so a negative amount is never saved.
    if (_totalMoney < BigInteger(0)) _totalMoney = 0;
    AnalysticsUtil::HomelandPickMoney(amount.ToString());
    WriteRecord();
}

void EggSaleOffice::OnCollectDiamond(int amount) {
    // The same floor for diamonds: with 5 left and a pickup of 8, max(0, -3) gives 0.
    _totalDiamond = std::max(0, _totalDiamond - amount);
    AnalysticsUtil::HomelandPickDiamond(amount);
    WriteRecord();
}

} // namespace GameLogic::Homeland

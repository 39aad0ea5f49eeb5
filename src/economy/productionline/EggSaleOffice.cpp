/*
 * Sells what the player carries and keeps the money not yet collected as a saved total, shown as a
 * coin pile. Box groups are sold at once and paid out box by box from a coroutine. Eggs and
 * spawners first open a tip window, wait in a pending reference and are paid when the player
 * confirms. A sale raises the total and collecting coins lowers it, so the total must change
 * together with the pile. Awake finds the pile before Start fills it from the save.
 */
#include "economy/productionline/EggSaleOffice.h"

#include "ads/game/AdLabor.h"
#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/EffectManager.h"
#include "core/text/GameText.h"
#include "core/save/SaveManager.h"
#include "core/startup/WindowId.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/features/FeatureManager.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/TipWindow.h"

HATCH_REGISTER_COMPONENT(GameLogic::ProductionLine::EggSaleOffice);

namespace GameLogic::ProductionLine {

// Divides a price into equal whole shares and puts the remainder into one of them, so nothing is
// lost to rounding. For 100 and 3 boxes, q is 33 and r is 1, which gives 33 and 34, and 33 + 33 +
// 34 is 100 again. A count below 1 is treated as 1, where both values equal the whole price.
std::pair<BigInteger, BigInteger> EggSaleOffice::SplitPayout(const BigInteger& totalPrice, int boxCount) {
    if (boxCount < 1) boxCount = 1;
    const BigInteger n(boxCount);
    const BigInteger q = totalPrice / n;
    const BigInteger r = totalPrice - q * n;
    return {q, q + r};
}

// Pays 90% of the base price and gives back the upgrade cost in full: a base of 1000 with 250
// spent on upgrades sells for 1150. Only the base price passes through a double.
BigInteger EggSaleOffice::SpawnerSellPrice(const BigInteger& basePrice, const BigInteger& upgradeTotalCost) {
    return BigInteger::FromDouble(basePrice.ToDouble() * 0.9) + upgradeTotalCost;
}

void EggSaleOffice::Awake() {
    _moneyMatrix = GetComponentInChildren<MoneyMatrix>(true);
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->onCollectCoins += _onCollectCoins;
    SaveManager::RegisterSaveable(this);
}

void EggSaleOffice::Start() {
    auto record = SaveManager::LoadData<SaveData>(SaveKey());
    if (record != nullptr) {
        // A negative total can only come from a broken file; the pile cannot owe money.
        if (record->totalMoney < BigInteger(0)) {
            SaveManager::ReportOutOfRange(SaveKey(), "totalMoney", record->totalMoney.ToString());
            _totalMoney = 0;
            _isDirty = true;
        } else {
            _totalMoney = record->totalMoney;
        }
        Framework::ReferencePool::Release(std::move(record));
    }
    if (MutualTrigger* t = _sellEggTrigger.get()) t->onFirstStop.AddListener(_onFirstStop);
    _hooked = true;
    // Rebuilds the pile from the restored total; _totalMoney itself does not change here.
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(_totalMoney, MoneySpawnPosition(), false);
    // A locked office hides itself but still subscribes below, since that event is what shows it
    // later.
    gameObject()->SetActive(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::SaleOffice));
    MsgType::ON_FEATURE_UNLOCKED += _onFeatureUnlocked;
}

void EggSaleOffice::OnDestroy() {
    // Guards the listeners added in Start, which may not have run. The coin listener and the save
    // registration come from Awake and are undone regardless.
    if (_hooked) {
        if (MutualTrigger* t = _sellEggTrigger.get()) t->onFirstStop.RemoveListener(_onFirstStop);
        MsgType::ON_FEATURE_UNLOCKED -= _onFeatureUnlocked;
        _hooked = false;
    }
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->onCollectCoins -= _onCollectCoins;
    SaveManager::UnregisterSaveable(this);
}

void EggSaleOffice::SellPlayerCurPickUpItem() {
    Player::Player* player = Player::Player::inst();
    if (player == nullptr) return;
    GameObject* item = player->CurPickUpItem();
    if (item == nullptr) return;
    // An item is sold only if this office has the matching flag set; otherwise nothing happens and
    // it stays in hand.
    if (_canSellBox && player->IsPlayerCurPickUpBoxGroup()) SellBoxGroup(item->GetComponent<BoxGroup>());
    else if (_canSellEgg && player->IsPlayerCurPickUpEgg()) SellEgg(item->GetComponent<Egg::Egg>());
    else if (_canSellSpawner && player->IsPlayerCurPickUpSpawner()) SellSpawner(item->GetComponent<Egg::EggSpawner>());
}

void EggSaleOffice::SellBoxGroup(BoxGroup* boxGroup) {
    if (boxGroup == nullptr) return;
    // A copy, not a reference, because the group that owns the price is destroyed before the
    // payout is split.
    const BigInteger totalPrice = boxGroup->TotalPrice();
    // The full price counts at once although the coins arrive over time, so a save made during the
    // payout already holds all of it.
    _totalMoney += totalPrice;
    AnalysticsUtil::EggBoxSell(totalPrice.ToString());
    // The boxes must leave the group before it is destroyed below, or they would go with it as its
    // children.
    std::vector<GameObject*> boxes = boxGroup->TakeOutAllBoxes(false);
    if (Player::Player* player = Player::Player::inst()) {
        if (GameObject* dropped = player->DropCurPickUpItem()) Object::Destroy(dropped);
    }
    MsgType::ON_PLAYER_SELL_EGG_BOX.SafeInvoke();
    // The open box is in the list too, so it carries a share like the full ones.
    const auto [perBatchMoney, lastBatchMoney] = SplitPayout(totalPrice, static_cast<int>(boxes.size()));
    std::vector<Ref<GameObject>> refs;
    refs.reserve(boxes.size());
    for (GameObject* box : boxes) refs.emplace_back(box);
    if (refs.empty()) {
        // Without a box to carry them the coins still reach the pile.
        if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(totalPrice, MoneySpawnPosition(), true);
    } else {
        StartCoroutine(PayoutRoutine(std::move(refs), perBatchMoney, lastBatchMoney));
    }
    AfterSellHandler();
}

// Works from the last box to the first, one per interval, and pays the share with the remainder
// first: 100 over three boxes arrives as 34, 33, 33.
Coroutine EggSaleOffice::PayoutRoutine(std::vector<Ref<GameObject>> boxes, BigInteger perBatchMoney,
                                       BigInteger lastBatchMoney) {
    for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i) {
        // A box destroyed in the meantime is skipped, but its share is still paid, so the pile
        // matches the total.
        if (GameObject* box = boxes[static_cast<std::size_t>(i)].get()) PutOnCounter(box, nullptr);
        const bool first = i == static_cast<int>(boxes.size()) - 1;
        if (MoneyMatrix* pile = _moneyMatrix.get())
            pile->AddMoney(first ? lastBatchMoney : perBatchMoney, MoneySpawnPosition(), true);
        co_await WaitForSeconds{PayoutBatchInterval};
    }
}

void EggSaleOffice::SellEgg(Egg::Egg* egg) {
    if (egg == nullptr) return;
    WindowManager::Open(WindowId::TIP);
    // Nothing is paid yet. The egg stays in hand and is held by a Ref, so OnConfirmSellEgg can
    // tell if it has gone.
    _pendingSellEgg = egg;
    if (TipWindow* tip = TipWindow::inst)
        tip->SetTipInfo(GameText::TIPS_SELL_EGG(), Egg::EggFactory::GetEggIconUrl(egg->Type(), egg->Addition()),
                        egg->SellPrice(), Action<>::Bind(this, &EggSaleOffice::OnConfirmSellEgg), Action<>());
}

void EggSaleOffice::SellSpawner(Egg::EggSpawner* spawner) {
    if (spawner == nullptr) return;
    const cfg::EggData* row = cfg::ConfigManager::inst().GetEggData(spawner->Type(), spawner->Addition());
    // Without a config row there is no base price, so the window stays closed and the player keeps
    // the spawner.
    if (row == nullptr) {
        Debug::LogError("EggSaleOffice: no egg row for " + EnumToString(spawner->Type()) + " " +
                        EnumToString(spawner->Addition()) + ", spawner not sold");
        return;
    }
    const BigInteger price = SpawnerSellPrice(row->Price, spawner->GetUpgradeTotalCost());
    WindowManager::Open(WindowId::TIP);
    _pendingSellSpawner = spawner;
    // Stored so that the amount paid on confirmation is the one shown in the window.
    _pendingSellSpawnerPrice = price;
    if (TipWindow* tip = TipWindow::inst)
        tip->SetTipInfo(GameText::TIPS_SELL_SKRONDLE(),
                        Egg::EggSpawnerFactory::GetEggSpawnerIconUrl(spawner->Type(), spawner->Addition()), price,
                        Action<>::Bind(this, &EggSaleOffice::OnConfirmSellSpawner), Action<>());
}

void EggSaleOffice::OnConfirmSellEgg() {
    Egg::Egg* egg = _pendingSellEgg.get();
    // Cleared before the checks, so a second confirmation finds nothing to sell.
    _pendingSellEgg = nullptr;
    if (egg == nullptr) return;
    Player::Player* player = Player::Player::inst();
    // Only what is still in hand can be sold, or the egg would be paid and kept.
    if (player == nullptr || player->CurPickUpItem() != egg->gameObject()) {
        Debug::LogWarning("EggSaleOffice: the egg to sell is no longer in hand");
        return;
    }
    const BigInteger price = egg->SellPrice();
    _totalMoney += price;
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(price, MoneySpawnPosition(), true);
    AfterSellHandler();
    player->DropCurPickUpItem();
    AnalysticsUtil::SkrondleSell(0, EnumToString(egg->Type()), static_cast<int>(egg->Addition()), 0, egg->EggId(),
                                 price.ToString());
    MsgType::ON_PLAYER_SELL_EGG.SafeInvoke(egg->Type(), egg->Addition());
    // Comes last because without a counter the egg is destroyed right here, and the lines above
    // still read from it.
    PutOnCounter(egg->gameObject(), nullptr);
}

void EggSaleOffice::OnConfirmSellSpawner() {
    Egg::EggSpawner* spawner = _pendingSellSpawner.get();
    // Copied before the pending fields are reset, as the payout below still needs it.
    const BigInteger price = _pendingSellSpawnerPrice;
    _pendingSellSpawner = nullptr;
    _pendingSellSpawnerPrice = 0;
    if (spawner == nullptr) return;
    Player::Player* player = Player::Player::inst();
    if (player == nullptr || player->CurPickUpItem() != spawner->gameObject()) {
        Debug::LogWarning("EggSaleOffice: the spawner to sell is no longer in hand");
        return;
    }
    _totalMoney += price;
    if (MoneyMatrix* pile = _moneyMatrix.get()) pile->AddMoney(price, MoneySpawnPosition(), true);
    AfterSellHandler();
    player->DropCurPickUpItem();
    // The callback keeps this copy of the id, since the spawner no longer exists by the time the
    // record is removed.
    const int id = spawner->EggId();
    AnalysticsUtil::SkrondleSell(1, EnumToString(spawner->Type()), static_cast<int>(spawner->Addition()),
                                 spawner->Level(), id, price.ToString());
    MsgType::ON_PLAYER_SELL_EGG_SPAWNER.SafeInvoke(spawner->Type(), spawner->Addition(), spawner->Level());
    PutOnCounter(spawner->gameObject(), [id](GameObject* obj) {
        // Destroying moves the record aside; the removal must come after it.
        Object::DestroyImmediate(obj);
        Egg::EggSpawnerManager::inst().RemoveSpawnerInfo(id);
    });
}

// Takes over the object. With a counter, the object and the callback go to it. Without one, the
// callback runs at once, so a sold spawner still loses its record, and an object with no callback
// is destroyed.
void EggSaleOffice::PutOnCounter(GameObject* obj, Utility::VisualMatrix::ObjectCallback onFull) {
    if (obj == nullptr) return;
    if (Utility::TweenMatrix* counter = _boxMatrix.get()) {
        counter->AddObject(obj, true, std::move(onFull));
    } else if (onFull) {
        onFull(obj);
    } else {
        Object::Destroy(obj);
    }
}

void EggSaleOffice::AfterSellHandler() {
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::SellBox, 0.f, true, Action<>());
    _isDirty = true;
}

// Runs when coins are picked up from the pile and takes the same amount off the total, so the next
// load does not restore money already collected. Only an office that sells boxes also asks for an
// ad.
void EggSaleOffice::OnCollectCoins(const BigInteger& amount) {
    _totalMoney -= amount;
    AnalysticsUtil::PickMoney(ShopType(), amount.ToString());
    _isDirty = true;
    if (_canSellBox) AdLabor::ShowInsertAd(InsertAdDelay);
}

// The first flag set wins: an office selling both boxes and spawners reports 0. The value 2 covers
// egg-only offices and those with no flag set.
int EggSaleOffice::ShopType() const {
    if (_canSellBox) return 0;
    if (_canSellSpawner) return 1;
    return 2;
}

void EggSaleOffice::Unlock() {
    gameObject()->SetActive(true);
    if (Utility::EffectManager* effects = Utility::EffectManager::inst())
        effects->PlayEffect(Utility::EnumEffectType::UnlockWorkbench, transform()->position(), true);
}

void EggSaleOffice::OnFeatureUnlocked(FeatureEnum feature) {
    if (feature == FeatureEnum::SaleOffice) Unlock();
}

// Only the total is stored; a sale still waiting for confirmation is not part of the save.
std::unique_ptr<SaveDataBase> EggSaleOffice::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey();
    data->totalMoney = _totalMoney;
    return data;
}

MoneyMatrix* EggSaleOffice::GetMoneyMatrix() const { return _moneyMatrix.get(); }
Egg::Egg* EggSaleOffice::PendingSellEgg() const { return _pendingSellEgg.get(); }
Egg::EggSpawner* EggSaleOffice::PendingSellSpawner() const { return _pendingSellSpawner.get(); }

// Falls back to the office's own position when no spawn point is set.
Vector3 EggSaleOffice::MoneySpawnPosition() const {
    if (const Transform* point = _moneySpawnPoint.get()) return point->position();
    return transform()->position();
}

} // namespace GameLogic::ProductionLine

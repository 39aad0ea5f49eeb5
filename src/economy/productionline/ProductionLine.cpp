/*
 * Runs a row of benches and keeps the registry of such rows. A line joins the registry and gives
 * itself to its benches in Awake, then loads its record and works out which benches to show in
 * Start. The player's actions work on the selected bench, which the benches set and clear from
 * their triggers, and mark the line dirty when they go through. Bench index, config row, feature
 * id and save slot are all tied by position, so the order of the bench list matters throughout.
 * The registry sums earnings and unlocked benches over the lines it holds.
 */
#include "economy/productionline/ProductionLine.h"

#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/text/GameText.h"
#include "core/save/SaveManager.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "ui/hud/GameMainWindow.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(GameLogic::ProductionLine::ProductionLine);

namespace GameLogic::ProductionLine {

namespace {
// Does nothing when there is no main window, so callers need no check of their own.
void ShowTipAtBuyButton(const std::string& text) {
    if (GameMainWindow* hud = GameMainWindow::inst) {
        const Vector2 at = hud->GetBuyButtonPosition();
        hud->ShowTip(text, 1.f, Vector3(at.x, at.y, 0.f), false);
    }
}
} // namespace

// ---- the save record ----

void ProductionLine::SaveData::Clear() {
    SaveRecord::Clear();
    // The bench records were acquired from the pool in GetSaveData, so they go back there instead
    // of being freed with the vector.
    for (auto& bench : lstWorkbenchData)
        if (bench) Framework::ReferencePool::Release(std::move(bench));
    // Releasing the records leaves their slots in the vector. GetSaveData appends, so on a reused
    // record leftover slots would push each bench's data to the wrong position.
    lstWorkbenchData.clear();
}

// ---- the line ----

void ProductionLine::Awake() {
    ProductionLineManager::inst().RegisterLine(this);
    // Benches need their line before their own Start, where they ask it for their index and unlock
    // cost.
    for (const Ref<Workbench>& bench : _lstWorkbenches)
        if (Workbench* b = bench.get()) b->SetProductionLine(this);
    SaveManager::RegisterSaveable(this);
    _registered = true;
}

void ProductionLine::Start() {
    // The feature ids of the benches are computed from this offset. While it is still 0, a later
    // line's benches would map onto the ids of the first line.
    _workbenchFeatureOffset = ProductionLineManager::inst().GetLineWorkbenchFeatureOffset(_lineId);
    // Loading comes before the unlock update below, which reads the unlocked flags that the record
    // restores.
    Load();
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &ProductionLine::OnFeatureUnlocked);
    _listening = true;
    UpdateWorkbenchsUnlockStatus();
    MsgType::ON_PRODUCTION_LINE_STARTED.SafeInvoke(_lineId);
}

void ProductionLine::OnDestroy() {
    // The two flags let this undo just what was done: a line destroyed between Awake and Start is
    // registered but not yet listening.
    if (_listening) MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &ProductionLine::OnFeatureUnlocked);
    _listening = false;
    if (_registered) {
        SaveManager::UnregisterSaveable(this);
        ProductionLineManager::inst().UnregisterLine(this);
    }
    _registered = false;
}

// The feature isn't checked because PayForWorkbench also changes what is shown. A bench unlocked
// by the same event calls the update again after its own Unlock, so the order of the listeners
// doesn't matter.
void ProductionLine::OnFeatureUnlocked(FeatureEnum) { UpdateWorkbenchsUnlockStatus(); }

void ProductionLine::Load() {
    auto record = SaveManager::LoadData<SaveData>(SaveKey());
    // With no record, as on a first run, the benches stay as the scene set them.
    if (!record) return;
    const std::size_t n = _lstWorkbenches.size();
    const std::size_t m = record->lstWorkbenchData.size();
    if (n != m) Debug::LogWarning("工作台数量与存档不匹配");
    // Slots are matched by position up to the shorter list. With 6 benches and 4 saved slots,
    // benches 4 and 5 keep their scene state; with 4 benches and 6 slots, the last two slots are
    // ignored.
    for (std::size_t i = 0; i < std::min(n, m); ++i) {
        Workbench* bench = _lstWorkbenches[i].get();
        const Workbench::SaveData* data = record->lstWorkbenchData[i].get();
        // A null entry in a damaged file leaves the bench as the scene set it.
        if (bench != nullptr && data != nullptr) bench->SetSaveData(*data);
    }
}

std::unique_ptr<SaveDataBase> ProductionLine::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    // Must be the same key that Load reads, or the record would not be found again.
    data->FileName = SaveKey();
    for (const Ref<Workbench>& bench : _lstWorkbenches) {
        if (const Workbench* b = bench.get()) {
            data->lstWorkbenchData.push_back(b->GetSaveData());
        } else {
            // Keep the positions: a missing bench still has its slot in the record.
            data->lstWorkbenchData.push_back(Framework::ReferencePool::Acquire<Workbench::SaveData>());
        }
    }
    return data;
}

int ProductionLine::GetUnlockedWorkbenchCount() const {
    int count = 0;
    for (const Ref<Workbench>& bench : _lstWorkbenches)
        if (const Workbench* b = bench.get(); b != nullptr && b->IsUnlocked()) ++count;
    return count;
}

int ProductionLine::GetWorkbenchIndex(const Workbench* workbench) const {
    // A list entry whose bench is gone also reads as null, so without this test a null argument
    // could match it and return a valid index.
    if (workbench == nullptr) return -1;
    for (std::size_t i = 0; i < _lstWorkbenches.size(); ++i)
        if (_lstWorkbenches[i].get() == workbench) return static_cast<int>(i);
    return -1;
}

// With an offset of 5, bench 2 gets WorkbenchFeatureBase + 7. The index isn't range-checked, so
// callers pass one that is known to be valid.
FeatureEnum ProductionLine::GetWorkbenchFeature(int workbenchIndex) const {
    return static_cast<FeatureEnum>(WorkbenchFeatureBase + _workbenchFeatureOffset + workbenchIndex);
}

// The inverse of GetWorkbenchFeature. The output is written even on failure: with an offset of 5,
// feature base + 3 gives -2 and returns false, so use the index only when the result is true.
bool ProductionLine::TryGetWorkbenchIndexFromFeature(FeatureEnum feature, int& workbenchIndex) const {
    workbenchIndex = static_cast<int>(feature) - (_workbenchFeatureOffset + WorkbenchFeatureBase);
    return workbenchIndex >= 0 && workbenchIndex < static_cast<int>(_lstWorkbenches.size());
}

// The range is that of the config row, not of the benches in the scene. An unknown line or index
// logs an error and sets the cost to 0, so a caller has to look at the result to tell this from a
// free bench.
bool ProductionLine::TryGetWorkbenchUnlockCost(int index, BigInteger& cost) const {
    const cfg::ProductionLineData* data = ProductionLineManager::inst().GetLineData(_lineId);
    if (data != nullptr && index >= 0 && index < static_cast<int>(data->LstWorkbenchData.size())) {
        cost = data->LstWorkbenchData[static_cast<std::size_t>(index)].BuildCost;
        return true;
    }
    Debug::LogError(Format("无效的工作台索引： 产线Id{0} 工作台索引{1}", _lineId, index));
    cost = 0;
    return false;
}

// Adds price divided by interval for each spawner. One that lays an egg worth 30 every 2 seconds
// and one worth 10 every 4 seconds give 15 + 2.5 = 17.5. Prices become doubles here, so very large
// ones are rounded.
double ProductionLine::GetProductionLineEarnMoneyPerSecond() const {
    double rate = 0.0;
    for (const Ref<Workbench>& bench : _lstWorkbenches) {
        const Workbench* b = bench.get();
        const Egg::EggSpawner* spawner = b != nullptr ? b->CurEggSpawner() : nullptr;
        // A zero interval would make the rate infinite; such a spawner counts as earning nothing.
        if (spawner != nullptr && spawner->SpawnInterval() > 0.f)
            rate += spawner->EggPrice().ToDouble() / static_cast<double>(spawner->SpawnInterval());
    }
    return rate;
}

// Benches without a spawner are skipped, so each pair carries its bench index. Spawners on benches
// 0 and 3 give two entries, and the second one has index 3, not 1.
std::vector<std::pair<int, Egg::EggSpawner*>> ProductionLine::GetAllSpawners() const {
    std::vector<std::pair<int, Egg::EggSpawner*>> spawners;
    for (std::size_t i = 0; i < _lstWorkbenches.size(); ++i) {
        const Workbench* b = _lstWorkbenches[i].get();
        if (Egg::EggSpawner* spawner = b != nullptr ? b->CurEggSpawner() : nullptr)
            spawners.emplace_back(static_cast<int>(i), spawner);
    }
    return spawners;
}

void ProductionLine::UpdateWorkbenchsUnlockStatus() {
    // The first pass shows just the unlocked benches, which also hides one that was on offer
    // earlier. The second then brings back a single locked bench as the next to buy.
    for (const Ref<Workbench>& bench : _lstWorkbenches)
        if (Workbench* b = bench.get()) b->gameObject()->SetActive(b->IsUnlocked());
    if (FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::PayForWorkbench)) {
        for (const Ref<Workbench>& bench : _lstWorkbenches) {
            Workbench* b = bench.get();
            if (b != nullptr && !b->IsUnlocked()) {
                b->gameObject()->SetActive(true);
                // Stops at the first locked bench in list order. With benches 0 and 1 unlocked out
                // of 5, bench 2 is offered while 3 and 4 stay hidden.
                break;
            }
        }
    }
    _isDirty = true;
}

void ProductionLine::PutPlayerEggOrSpawner2CurSelectedWorkbench() {
    Workbench* bench = _playerCurSelectedWorkbench.get();
    if (bench == nullptr) return;
    Player::Player* player = Player::Player::inst();
    if (player == nullptr || !player->IsPlayerCurPickUpItem()) {
        Debug::LogError("玩家没有举着物品");
        return;
    }
    // The kind of item is checked before the drop, so an item that doesn't belong on a bench stays
    // in the player's hands.
    if (!player->IsPlayerCurPickUpEgg() && !player->IsPlayerCurPickUpSpawner()) {
        Debug::LogError("玩家举着的物品不是蛋或生蛋者");
        return;
    }
    GameObject* item = player->DropCurPickUpItem();
    if (item == nullptr) return;
    const int index = GetWorkbenchIndex(bench);
    if (Egg::Egg* egg = item->GetComponent<Egg::Egg>()) {
        bench->PutEgg(egg);
        // The first argument is 1 for an egg and 2 for a spawner. The trailing zeros and the empty
        // string fill the places where a swap passes the details of the old spawner.
        AnalysticsUtil::WorkbenchPlace(1, EnumToString(egg->Type()), static_cast<int>(egg->Addition()), egg->EggId(), 0,
                                       index, 0, std::string(), 0, 0, 0);
    } else if (Egg::EggSpawner* spawner = item->GetComponent<Egg::EggSpawner>()) {
        bench->PutSpawner(spawner);
        AnalysticsUtil::WorkbenchPlace(2, EnumToString(spawner->Type()), static_cast<int>(spawner->Addition()),
                                       spawner->EggId(), spawner->Level(), index, 0, std::string(), 0, 0, 0);
    }
    _isDirty = true;
}

void ProductionLine::IncubateEggOnCurSelectedWorkbench() {
    Workbench* bench = _playerCurSelectedWorkbench.get();
    if (bench == nullptr) return;
    // IncubateEgg itself deals with a bench that has no egg: it logs an error and leaves the bench
    // unchanged.
    bench->IncubateEgg();
    _isDirty = true;
}

void ProductionLine::ReplaceSpawnerOnCurSelectedWorkbench() {
    Workbench* bench = _playerCurSelectedWorkbench.get();
    // A bench with an egg on it is refused, since only a spawner can be swapped out.
    if (bench == nullptr || bench->CurEgg() != nullptr) return;
    Player::Player* player = Player::Player::inst();
    if (player == nullptr || (!player->IsPlayerCurPickUpEgg() && !player->IsPlayerCurPickUpSpawner())) return;
    Egg::EggSpawner* old = bench->CurEggSpawner();
    // With no spawner to take back, the swap becomes a plain placement.
    if (old == nullptr) {
        PutPlayerEggOrSpawner2CurSelectedWorkbench();
        return;
    }
    // Empties the slot without destroying the old spawner, which the player is about to carry. Its
    // laying is stopped before it leaves the bench.
    bench->SetCurEggSpawner(nullptr);
    old->StopSpawn();
    // The new item has to leave the player's hands before the old spawner is picked up further
    // down. One item goes out and one comes in, so there is no bag check here.
    GameObject* item = player->DropCurPickUpItem();
    const int index = GetWorkbenchIndex(bench);
    const std::string oldType = EnumToString(old->Type());
    if (Egg::Egg* egg = item != nullptr ? item->GetComponent<Egg::Egg>() : nullptr) {
        bench->PutEgg(egg);
        AnalysticsUtil::WorkbenchPlace(1, EnumToString(egg->Type()), static_cast<int>(egg->Addition()), egg->EggId(), 0,
                                       index, 2, oldType, static_cast<int>(old->Addition()), old->EggId(), old->Level());
    } else if (Egg::EggSpawner* spawner = item != nullptr ? item->GetComponent<Egg::EggSpawner>() : nullptr) {
        bench->PutSpawner(spawner);
        AnalysticsUtil::WorkbenchPlace(2, EnumToString(spawner->Type()), static_cast<int>(spawner->Addition()),
                                       spawner->EggId(), spawner->Level(), index, 2, oldType,
                                       static_cast<int>(old->Addition()), old->EggId(), old->Level());
    }
    player->PickUpItem(old->gameObject());
    MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH.SafeInvoke(_lineId, index);
    _isDirty = true;
}

void ProductionLine::UpgradeEggSpawnerOnCurSelectedWorkbench() {
    Workbench* bench = _playerCurSelectedWorkbench.get();
    Egg::EggSpawner* spawner = bench != nullptr ? bench->CurEggSpawner() : nullptr;
    // Whether an upgrade is possible is settled before the payment, so a spawner that can't be
    // upgraded costs the player nothing.
    if (spawner == nullptr || !spawner->CanUpgrade()) return;
    // TrySubtractMoney both tests and takes the money, so nothing between here and Upgrade may
    // return early.
    if (!MoneyManager::inst().TrySubtractMoney(spawner->UpgradeCost())) {
        ShowTipAtBuyButton(GameText::TIPS_NOT_ENOUGH_MONEY());
        return;
    }
    spawner->Upgrade();
    // Level is read after Upgrade, so listeners and the analytics call below get the state the
    // player has just paid for.
    MsgType::ON_EGG_SPAWNER_UPGRADE.SafeInvoke(_lineId, GetWorkbenchIndex(bench), spawner->Type(), spawner->Addition(),
                                               spawner->Level());
    _isDirty = true;
    AnalysticsUtil::SkrondleLevelUp(spawner->Level(), spawner->EggId(), static_cast<int>(spawner->Addition()),
                                    EnumToString(spawner->Type()));
}

void ProductionLine::GetEggOrSpawnerFromCurSelectedWorkbench() {
    Workbench* bench = _playerCurSelectedWorkbench.get();
    if (bench == nullptr || (bench->CurEgg() == nullptr && bench->CurEggSpawner() == nullptr)) return;
    Player::Player* player = Player::Player::inst();
    if (player == nullptr) return;
    // Tested before the bench is touched, so a full bag leaves the egg incubating or the spawner
    // laying.
    if (player->IsBagFull()) {
        ShowTipAtBuyButton(GameText::TIPS_BAG_IS_FULL());
        return;
    }
    GameObject* item = nullptr;
    // An egg is taken before a spawner. Its slot is cleared as it goes to the player, otherwise
    // the next save would still record it on the bench.
    if (Egg::Egg* egg = bench->CurEgg()) {
        bench->SetCurEgg(nullptr);
        egg->StopIncubate();
        item = egg->gameObject();
    } else if (Egg::EggSpawner* spawner = bench->CurEggSpawner()) {
        bench->SetCurEggSpawner(nullptr);
        spawner->StopSpawn();
        item = spawner->gameObject();
    }
    if (item != nullptr) player->PickUpItem(item);
    _isDirty = true;
}

// Rebuilds the list in the order the engine returns the children. That order sets each bench's
// index, and with it the feature id, the config row and the save slot.
void ProductionLine::GetAllWorkbenchs() {
    _lstWorkbenches.clear();
    for (Workbench* bench : gameObject()->GetComponentsInChildren<Workbench>(true)) _lstWorkbenches.emplace_back(bench);
}

// ---- the registry ----

ProductionLineManager::ProductionLineManager() : _lstLineData(cfg::ConfigManager::inst().GetProductionLineData()) {
    // The wallet reads its totals through this object, so the destructor passes null to take the
    // pointer back.
    MoneyManager::SetProductionLineTotals(this);
}

ProductionLineManager::~ProductionLineManager() { MoneyManager::SetProductionLineTotals(nullptr); }

void ProductionLineManager::RegisterLine(ProductionLine* line) {
    if (line == nullptr) return;
    // A line registered twice would have its earnings and benches counted twice in the totals.
    for (const Ref<ProductionLine>& l : _lstLine)
        if (l.get() == line) return;
    _lstLine.emplace_back(line);
}

void ProductionLineManager::UnregisterLine(ProductionLine* line) {
    if (line == nullptr) return;
    // Entries of lines already gone go too.
    std::erase_if(_lstLine, [line](const Ref<ProductionLine>& l) { return l.get() == line || l.get() == nullptr; });
}

const cfg::ProductionLineData* ProductionLineManager::GetLineData(int lineId) const {
    for (const cfg::ProductionLineData* data : _lstLineData)
        if (data != nullptr && data->Id == lineId) return data;
    return nullptr;
}

// Returns the first match, so lines in the scene need different ids to be reachable. Null means
// that no such line is registered at the moment.
ProductionLine* ProductionLineManager::GetLine(int lineId) const {
    for (const Ref<ProductionLine>& l : _lstLine)
        if (ProductionLine* line = l.get(); line != nullptr && line->LineId() == lineId) return line;
    return nullptr;
}

int ProductionLineManager::GetLineWorkbenchFeatureOffset(int lineId) const {
    int offset = 0;
    for (const cfg::ProductionLineData* data : _lstLineData)
        if (data != nullptr && data->Id < lineId) offset += static_cast<int>(data->LstWorkbenchData.size());
    return offset;
}

// Only registered lines count, so a line whose object is destroyed adds nothing.
double ProductionLineManager::GetTotalEarnMoneyPerSecond() const {
    double total = 0.0;
    for (const Ref<ProductionLine>& l : _lstLine)
        if (const ProductionLine* line = l.get()) total += line->GetProductionLineEarnMoneyPerSecond();
    return total;
}

int ProductionLineManager::GetTotalUnlockedWorkbenchCount() const {
    int total = 0;
    for (const Ref<ProductionLine>& l : _lstLine)
        if (const ProductionLine* line = l.get()) total += line->GetUnlockedWorkbenchCount();
    return total;
}

} // namespace GameLogic::ProductionLine

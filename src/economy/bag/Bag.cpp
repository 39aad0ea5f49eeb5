/*
 * Keeps egg and spawner records in ten fixed slots and turns them into game objects and back.
 * Every add ends in the slot form of TryAddItem, so slot, count, log and HUD change together
 * there. Objects pass through ConvertToBagItem on the way in, and GetItem builds new ones through
 * ConvertToEntity on the way out. _count must equal the number of occupied slots: adding and
 * removing move it by one, and SetSaveData counts it afresh.
 */
#include "economy/bag/Bag.h"

#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "ui/hud/GameMainWindow.h"

#include <algorithm>

namespace GameLogic::Bag {

std::string BagItem::ToString() const {
    if (ItemType == EnumBagItemType::Egg)
        return Format("Egg:{0} + {1} Id:{2}", EnumToString(EggType), EnumToString(Addition), Id);
    return Format("Spawner:{0} + {1} Lv:{2} Id:{3}", EnumToString(EggType), EnumToString(Addition), Level, Id);
}

// A missing item ends as -1 too: the slot form refuses it, and its false becomes -1 here. With
// slots 0 and 2 taken, the record goes to slot 1.
int Bag::TryAddItem(const std::shared_ptr<BagItem>& item) {
    if (_count >= Capacity()) return -1;
    const int index = FindEmptyIndex();
    return TryAddItem(item, index) ? index : -1;
}

bool Bag::TryAddItem(const std::shared_ptr<BagItem>& item, int index) {
    if (index < 0 || item == nullptr) return false;
    if (index >= Capacity()) return false;
    auto& slot = _arrItems[static_cast<std::size_t>(index)];
    // An occupied slot is never overwritten: that would lose its record and raise _count without
    // filling another slot.
    if (slot != nullptr) {
        Debug::LogError(Format("Bag.TryAddItem: 背包中第[{0}]位已有物品，无法添加", index));
        return false;
    }
    // Slot and count change before the log and the HUD, because both are given the new contents.
    slot = item;
    _count += 1;
    PrintBag();
    UpdateHud();
    return true;
}

int Bag::TryAddItem(GameObject* obj) {
    if (obj == nullptr) {
        Debug::LogError("Bag.TryAddItem: 物品为空，无法添加");
        return -1;
    }
    // Tested before the conversion, so a full bag gets its own error; the record form would return
    // -1 without a word.
    if (_count >= Capacity()) {
        Debug::LogError("Bag.TryAddItem: 背包已满，无法添加物品");
        return -1;
    }
    const std::shared_ptr<BagItem> item = ConvertToBagItem(obj);
    if (item == nullptr) return -1;
    return TryAddItem(item);
}

// An occupied slot shows up only in the last call, after the record is built; that record is then
// dropped and the result is false.
bool Bag::TryAddItem(GameObject* obj, int index) {
    if (index < 0 || index >= Capacity() || obj == nullptr) return false;
    const std::shared_ptr<BagItem> item = ConvertToBagItem(obj);
    return item != nullptr && TryAddItem(item, index);
}

int Bag::TryAddEgg(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId) {
    auto item = std::make_shared<BagItem>();
    item->ItemType = EnumBagItemType::Egg;
    item->Id = orderId;
    item->EggType = type;
    item->Addition = addition;
    item->Level = 0;
    return TryAddItem(item);
}

int Bag::TryAddSpawner(cfg::EnumEggType type, cfg::EnumAddition addition, int level, int orderId) {
    auto item = std::make_shared<BagItem>();
    item->ItemType = EnumBagItemType::EggSpawner;
    item->Id = orderId;
    item->EggType = type;
    item->Addition = addition;
    item->Level = level;
    return TryAddItem(item);
}

Framework::Entity* Bag::GetItem(int index) const {
    if (index < 0 || index >= Capacity()) return nullptr;
    const auto& item = _arrItems[static_cast<std::size_t>(index)];
    // The slot keeps its record, so two calls build two objects with the same id.
    return item != nullptr ? ConvertToEntity(*item) : nullptr;
}

// No range check is needed for the slots: this class never uses the selected index to reach into
// _arrItems, and GetItem tests the index it is given.
void Bag::SelectItem(int index) {
    _curSelectedIndex = index;
    UpdateHud();
}

void Bag::RemoveItem(int index) {
    if (index < 0 || index >= Capacity()) {
        Debug::LogError("Bag.RemoveItem: 索引越界，无法删除");
        return;
    }
    auto& slot = _arrItems[static_cast<std::size_t>(index)];
    if (slot == nullptr) {
        Debug::LogError(Format("Bag.RemoveItem: 背包中第[{0}]位物品不存在，无法删除", index));
        return;
    }
    // Later slots do not move up, so other indices keep their meaning. Removing slot 1 when 0, 1
    // and 2 are taken brings _count from 3 to 2, and the next add without an index fills slot 1
    // again.
    slot.reset();
    _count -= 1;
}

bool Bag::ContainsItem(int index) const {
    // A bad index throws here, while GetItem returns null for it. A caller holding the selection
    // must therefore sort out -1 first.
    if (index < 0 || index >= Capacity())
        throw ArgumentOutOfRangeException("index: a bag slot is 0..9");
    return _arrItems[static_cast<std::size_t>(index)] != nullptr;
}

int Bag::FindEmptyIndex() const {
    for (int i = 0; i < Capacity(); ++i)
        if (_arrItems[static_cast<std::size_t>(i)] == nullptr) return i;
    return -1;
}

// Only reads the object. The egg component is tested first, so an object carrying both components
// becomes an egg record.
std::shared_ptr<BagItem> Bag::ConvertToBagItem(GameObject* obj) {
    if (obj == nullptr) return nullptr;
    if (const auto* egg = obj->GetComponent<Egg::Egg>()) {
        auto item = std::make_shared<BagItem>();
        item->ItemType = EnumBagItemType::Egg;
        item->Id = egg->EggId();
        item->EggType = egg->Type();
        item->Addition = egg->Addition();
        item->Level = 0;
        return item;
    }
    if (const auto* spawner = obj->GetComponent<Egg::EggSpawner>()) {
        auto item = std::make_shared<BagItem>();
        item->ItemType = EnumBagItemType::EggSpawner;
        item->Id = spawner->EggId();
        item->EggType = spawner->Type();
        item->Addition = spawner->Addition();
        item->Level = spawner->Level();
        return item;
    }
    Debug::LogError("Bag.ConvertToBagItem: 物品[" + obj->name() + "]不是蛋或生成器，无法转换为背包物品");
    return nullptr;
}

Framework::Entity* Bag::ConvertToEntity(const BagItem& item) {
    switch (item.ItemType) {
    case EnumBagItemType::EggSpawner: {
        Egg::EggSpawner* spawner = Egg::EggSpawnerFactory::CreateEggSpawner(item.EggType, item.Addition, item.Id);
        if (spawner != nullptr) {
            // The factory makes level 1; the record's level and its values come after.
            spawner->SetLevel(item.Level);
            spawner->UpdateData();
        }
        return spawner;
    }
    case EnumBagItemType::Egg: {
        Egg::Egg* egg = Egg::EggFactory::CreateEgg(item.EggType, item.Addition, item.Id);
        // The record has no field for the egg's state, so a rebuilt egg is put into HasBought
        // whatever state it had when it was stored.
        if (egg != nullptr) egg->SetState(Egg::Egg::EnumEggState::HasBought);
        return egg;
    }
    }
    // Reached only when ItemType holds neither of the two enum values.
    return nullptr;
}

void Bag::PrintBag() const {
    std::string text = "背包物品：\n";
    for (int i = 0; i < Capacity(); ++i)
        if (const auto& item = _arrItems[static_cast<std::size_t>(i)])
            text += Format("[{0}]:{1}", i, item->ToString());
    Debug::LogInfo(text);
}

std::unique_ptr<Bag::SaveData> Bag::GetSaveData() const {
    auto saveData = Framework::ReferencePool::Acquire<SaveData>();
    // The list shares the records with the slots instead of copying them, which works as long as a
    // record is not changed once made. Empty slots go in as null, so the position in the list is
    // the slot index.
    saveData->lstItems.assign(_arrItems.begin(), _arrItems.end());
    saveData->count = _count;
    return saveData;
}

void Bag::SetSaveData(const SaveData& saveData) {
    // Starts from ten empty slots, so a shorter list leaves the rest empty and nothing of the
    // former contents stays.
    _arrItems = BagItems{};
    const std::size_t n = std::min(saveData.lstItems.size(), _arrItems.size());
    for (std::size_t i = 0; i < n; ++i) _arrItems[i] = saveData.lstItems[i];
    // Counted from the slots: a stored count that disagrees (a hand-edited file, a list cut to ten)
    // would make IsFull lie and let later removals drive it below zero.
    int occupied = 0;
    for (const auto& item : _arrItems)
        if (item != nullptr) ++occupied;
    if (occupied != saveData.count)
        Debug::LogWarning(Format("Bag.SetSaveData: stored count {0} but {1} occupied slots", saveData.count, occupied));
    // With a stored count of 4 and three occupied slots, the warning is logged and _count becomes
    // 3. The selection is not part of the record and stays as it was.
    _count = occupied;
    PrintBag();
}

void Bag::UpdateHud() const {
    // Without a HUD window the call does nothing, so the bag can be filled before there is one.
    if (GameMainWindow* hud = GameMainWindow::inst) hud->UpdateBagList(_curSelectedIndex, _arrItems);
}

} // namespace GameLogic::Bag

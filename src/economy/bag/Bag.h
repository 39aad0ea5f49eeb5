#pragma once
// The player's bag: ten slots of egg and spawner records and the selected slot. The HUD shows the
// slots and the selection; the record travels inside the player's save.
#include "economy/bag/BagItem.h"
#include "framework/IReference.h"

#include <memory>
#include <vector>

class GameObject;

namespace Framework {
class Entity;
}

namespace GameLogic::Bag {

class Bag {
public:
    // Not a saveable's record of its own: it is nested in the player's.
    class SaveData : public Framework::IReference {
    public:
        // All ten slots in slot order, an empty slot as null.
        std::vector<std::shared_ptr<BagItem>> lstItems;
        int count = 0;

        template <class V> void Fields(V& v) {
            v("lstItems", lstItems);
            v("count", count);
        }
        void Clear() override {
            lstItems.clear();
            count = 0;
        }
    };

    int Count() const { return _count; }
    int CurSelectedIndex() const { return _curSelectedIndex; }
    static constexpr int Capacity() { return BagCapacity; }
    bool IsFull() const { return _count >= Capacity(); }

    // Into the first empty slot: its index, or -1 when full.
    int TryAddItem(const std::shared_ptr<BagItem>& item);
    // Into that slot; false for a missing item, an index outside 0..9 or an occupied slot.
    bool TryAddItem(const std::shared_ptr<BagItem>& item, int index);
    // The egg or spawner object as a record, into the first empty slot; its index or -1.
    int TryAddItem(GameObject* obj);
    bool TryAddItem(GameObject* obj, int index);
    int TryAddEgg(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId);
    int TryAddSpawner(cfg::EnumEggType type, cfg::EnumAddition addition, int level, int orderId);

    // A new egg or spawner made from the slot's record; none for an empty slot or a bad index.
    Framework::Entity* GetItem(int index) const;
    // Any value is taken (-1 for none); the HUD follows.
    void SelectItem(int index);
    // Empties the slot; the selection and the HUD are left to the caller.
    void RemoveItem(int index);
    // index must be 0..9.
    bool ContainsItem(int index) const;
    const BagItems& GetItems() const { return _arrItems; }
    int FindEmptyIndex() const;

    static std::shared_ptr<BagItem> ConvertToBagItem(GameObject* obj);
    static Framework::Entity* ConvertToEntity(const BagItem& item);
    void PrintBag() const;

    std::unique_ptr<SaveData> GetSaveData() const;
    void SetSaveData(const SaveData& saveData);

private:
    void UpdateHud() const;

    int _count = 0;
    BagItems _arrItems{};
    int _curSelectedIndex = -1;
};

} // namespace GameLogic::Bag

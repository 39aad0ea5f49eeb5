/*
 * Checks the ten-slot bag: where records land, what is refused and how loudly, and how the
 * contents survive saving and show on the HUD. Adds by value, by record and by scene object all
 * end as BagItem records in the first free or the given slot, and GetItem turns a record back into
 * a new scene object. Adding without a slot returns the slot index, or -1 when refused; adding
 * with a slot returns a bool. Several tests clear the log just before the step under test, because
 * they compare its lines exactly.
 */
#include "HudTestSupport.h"
#include "PlayerTestSupport.h"

#include "economy/bag/Bag.h"
#include "economy/egg/EggFactory.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace playertest;
using GameLogic::Bag::Bag;
using GameLogic::Bag::BagItem;
using GameLogic::Bag::EnumBagItemType;

namespace {

// Leaves ItemType, Addition and Level at their defaults, which read as a plain egg with no
// addition and level 0.
std::shared_ptr<BagItem> EggRecord(int id) {
    auto item = std::make_shared<BagItem>();
    item->Id = id;
    item->EggType = EnumEggType::TestEgg;
    return item;
}

class BagTest : public PlayerWorld {
protected:
    // Slots 0..4 hold eggs 100..104.
    void FillHalf() {
        // Also checks that an empty bag hands out its slots from 0 upwards, on which the later
        // slot numbers rest.
        for (int i = 0; i < 5; ++i) ASSERT_EQ(bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, 100 + i), i);
    }
    Bag bag;
};

TEST_F(BagTest, FillsInSlotOrderAndRefillsTheFirstHole) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, i), i);
    EXPECT_TRUE(bag.IsFull());
    ClearLog();
    EXPECT_EQ(bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, 10), -1);
    EXPECT_TRUE(Lines(LogLevel::Error).empty()) << "a full bag refuses records silently";

    // Leaves a hole at slot 3 with later slots occupied. The next add must go there and not to the
    // end; the others do not move up.
    bag.RemoveItem(3);
    EXPECT_EQ(bag.Count(), 9);
    EXPECT_EQ(bag.TryAddSpawner(EnumEggType::TestEgg, EnumAddition::Gold, 4, 77), 3);
    const BagItem& refilled = *bag.GetItems()[3];
    EXPECT_EQ(refilled.ItemType, EnumBagItemType::EggSpawner);
    EXPECT_EQ(refilled.Id, 77);
    EXPECT_EQ(refilled.Level, 4);
    EXPECT_EQ(bag.Count(), 10);
}

// Each refusal leaves the bag as it was and either logs one error or nothing.
TEST_F(BagTest, RefusalsChangeNothingAndLogAsTheyShould) {
    // The acts return whether the bag accepted. RemoveItem's cases return false by hand, and adds
    // without a slot compare the index with -1, so that one check fits them all.
    struct Case {
        const char* what;
        std::function<bool(Bag&)> act; // true when the bag accepted
        const char* error;             // nullptr: silent
    };
    const Case cases[] = {
        {"record into occupied slot 4", [](Bag& b) { return b.TryAddItem(EggRecord(9), 4); },
         "Bag.TryAddItem: 背包中第[4]位已有物品，无法添加"},
        {"record into slot 10", [](Bag& b) { return b.TryAddItem(EggRecord(9), 10); }, nullptr},
        {"record into slot -1", [](Bag& b) { return b.TryAddItem(EggRecord(9), -1); }, nullptr},
        {"no record", [](Bag& b) { return b.TryAddItem(std::shared_ptr<BagItem>(), 6); }, nullptr},
        {"no object", [](Bag& b) { return b.TryAddItem(static_cast<GameObject*>(nullptr)) != -1; },
         "Bag.TryAddItem: 物品为空，无法添加"},
        {"an object that is no egg",
         [](Bag& b) { return b.TryAddItem(GameObject::Create("Crate")) != -1; },
         "Bag.ConvertToBagItem: 物品[Crate]不是蛋或生成器，无法转换为背包物品"},
        {"object into slot 12", [](Bag& b) { return b.TryAddItem(MakeEgg(5), 12); }, nullptr},
        {"remove slot 12", [](Bag& b) { b.RemoveItem(12); return false; }, "Bag.RemoveItem: 索引越界，无法删除"},
        {"remove slot -1", [](Bag& b) { b.RemoveItem(-1); return false; }, "Bag.RemoveItem: 索引越界，无法删除"},
        {"remove empty slot 7", [](Bag& b) { b.RemoveItem(7); return false; },
         "Bag.RemoveItem: 背包中第[7]位物品不存在，无法删除"},
    };
    // Filled once for all the cases: a refusal that changed something would also show up in the
    // cases after it.
    FillHalf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        EXPECT_FALSE(c.act(bag));
        EXPECT_EQ(bag.Count(), 5);
        // Slots 0 to 4 are taken, so the first hole stays at 5 and slot 4 keeps egg 104, even
        // after the attempt to put egg 9 there.
        EXPECT_EQ(bag.FindEmptyIndex(), 5);
        EXPECT_EQ(bag.GetItems()[4]->Id, 104);
        const auto errors = Lines(LogLevel::Error);
        if (c.error == nullptr) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        }
    }
}

TEST_F(BagTest, FullBagRefusesAnObjectWithItsMessage) {
    for (int i = 0; i < 10; ++i) bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, i);
    // Unlike a record, which a full bag refuses silently, a scene object is refused with one error
    // line.
    ClearLog();
    EXPECT_EQ(bag.TryAddItem(MakeEgg(40)), -1);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Bag.TryAddItem: 背包已满，无法添加物品"});
}

TEST_F(BagTest, ObjectsBecomeRecordsAndRecordsBecomeObjectsAgain) {
    GameObject* egg = MakeEgg(21, EnumAddition::Gold);
    GameObject* spawner = MakeSpawner(22, 3);
    ASSERT_EQ(bag.TryAddItem(egg), 0);
    ASSERT_EQ(bag.TryAddItem(spawner), 1);
    EXPECT_EQ(bag.GetItems()[0]->ToString(), "Egg:TestEgg + Gold Id:21");
    EXPECT_EQ(bag.GetItems()[1]->ToString(), "Spawner:TestEgg + None Lv:3 Id:22");

    auto* madeEgg = dynamic_cast<GameLogic::Egg::Egg*>(bag.GetItem(0));
    ASSERT_NE(madeEgg, nullptr);
    // The bag keeps a record, not the object, so taking the egg out builds a new object with the
    // same id and addition.
    EXPECT_NE(madeEgg->gameObject(), egg);
    EXPECT_EQ(madeEgg->EggId(), 21);
    EXPECT_EQ(madeEgg->Addition(), EnumAddition::Gold);
    EXPECT_EQ(madeEgg->State(), GameLogic::Egg::Egg::EnumEggState::HasBought);

    auto* madeSpawner = dynamic_cast<GameLogic::Egg::EggSpawner*>(bag.GetItem(1));
    ASSERT_NE(madeSpawner, nullptr);
    EXPECT_EQ(madeSpawner->EggId(), 22);
    EXPECT_EQ(madeSpawner->Level(), 3);
    // The level's own entry, not level 1's.
    EXPECT_EQ(madeSpawner->EggPrice(), BigInteger(3));
    EXPECT_FLOAT_EQ(madeSpawner->SpawnInterval(), 0.8f);

    // An empty slot, one past the end and a negative index all give null.
    EXPECT_EQ(bag.GetItem(2), nullptr);
    EXPECT_EQ(bag.GetItem(10), nullptr);
    EXPECT_EQ(bag.GetItem(-1), nullptr);
}

TEST_F(BagTest, PrintsOccupiedSlotsInOrder) {
    bag.TryAddItem(EggRecord(7), 0);
    // Forgets the list printed for the first add. Each add prints the whole bag as one line, with
    // empty slots skipped and nothing between the entries.
    ClearLog();
    bag.TryAddSpawner(EnumEggType::TestEgg, EnumAddition::Gold, 3, 9);
    EXPECT_EQ(Lines(LogLevel::Info),
              std::vector<std::string>{"背包物品：\n[0]:Egg:TestEgg + None Id:7[1]:Spawner:TestEgg + Gold Lv:3 Id:9"});
}

TEST_F(BagTest, SavesAllTenSlotsAndRestoresWithoutSelection) {
    bag.TryAddItem(EggRecord(7), 0);
    bag.TryAddItem(EggRecord(8), 5);
    // Selected on purpose, to show that the selection is not part of the saved text and comes back
    // as -1.
    bag.SelectItem(5);
    // Empty slots are written as null, which keeps the egg from slot 5 in slot 5 after loading.
    const std::string text = SaveJson::ToText(*bag.GetSaveData());
    EXPECT_EQ(text,
              R"({"lstItems":[{"ItemType":0,"Id":7,"EggType":1,"Addition":0,"Level":0},null,null,null,null,)"
              R"({"ItemType":0,"Id":8,"EggType":1,"Addition":0,"Level":0},null,null,null,null],"count":2})");

    Bag::SaveData read;
    SaveJson::FromText(text, read);
    Bag restored;
    restored.SetSaveData(read);
    EXPECT_EQ(restored.Count(), 2);
    EXPECT_EQ(restored.CurSelectedIndex(), -1);
    EXPECT_EQ(restored.GetItems()[0]->Id, 7);
    EXPECT_EQ(restored.GetItems()[5]->Id, 8);
    // Slot 0 is taken and slot 1 was saved as null, so the holes survive too.
    EXPECT_EQ(restored.FindEmptyIndex(), 1);
}

TEST_F(BagTest, RestoresOnlyTenSlotsAndCountsWhatIsThere) {
    Bag::SaveData data;
    // Eggs sit at the even indices 0 to 10. Entries 10 and 11 lie past the last slot and are
    // dropped, which leaves five.
    for (int i = 0; i < 12; ++i) data.lstItems.push_back(i % 2 == 0 ? EggRecord(i) : nullptr);
    data.count = 12; // as a hand-edited file might claim
    bag.SetSaveData(data);
    EXPECT_EQ(bag.Count(), 5) << "slots 0, 2, 4, 6, 8 are occupied";
    // Trusting the stored count of 12 would make the bag look full and block the add below.
    EXPECT_FALSE(bag.IsFull());
    EXPECT_EQ(bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, 50), 1);
    // Removing every record never drives the count below zero.
    for (int i = 0; i < 10; ++i)
        if (bag.ContainsItem(i)) bag.RemoveItem(i);
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(BagTest, AddingAndSelectingShowOnTheHudRemovingDoesNot) {
    // The HUD has to be open before the bag changes, since the strip shows only what is pushed to
    // it.
    const hudtest::ScopedHud open([this](const std::string& p, const std::string& j) { Put(p, j); });
    ASSERT_NE(open.hud, nullptr);
    GameMainWindow& hud = *open.hud;
    const std::string egg = GameLogic::Egg::EggFactory::GetEggIconUrl(EnumEggType::TestEgg, EnumAddition::None);
    // An empty expected icon would equal that of an empty slot and make the checks below prove
    // nothing.
    ASSERT_FALSE(egg.empty());
    EXPECT_EQ(hudtest::BagSlotIcon(hud, 0), "");
    bag.TryAddEgg(EnumEggType::TestEgg, EnumAddition::None, 3);
    EXPECT_EQ(hudtest::BagSlotIcon(hud, 0), egg);
    EXPECT_EQ(hudtest::BagSlotIcon(hud, 1), "");
    EXPECT_EQ(hudtest::SelectedBagSlot(hud), -1);
    bag.SelectItem(0);
    EXPECT_EQ(hudtest::SelectedBagSlot(hud), 0);
    // Removing pushes nothing to the HUD, so both the icon and the selection stay on the strip.
    bag.RemoveItem(0);
    EXPECT_EQ(hudtest::BagSlotIcon(hud, 0), egg) << "the strip shows the slot until the next push";
    EXPECT_EQ(hudtest::SelectedBagSlot(hud), 0);
}

} // namespace

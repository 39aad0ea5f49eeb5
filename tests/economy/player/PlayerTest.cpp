/*
 * Runs the player through its bag, hand, vehicle, joystick and saving behaviour. The tests act
 * through key presses or direct calls, then compare the selected slot, the object in hand and the
 * recorded pick and drop events. The bag holds records and the hand holds a scene object, and the
 * two can change separately: putting an item away destroys the object but keeps the record, while
 * dropping it keeps the object and removes the record.
 */
#include "HudTestSupport.h"
#include "PlayerTestSupport.h"

#include "core/save/SaveManager.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/player/VehicleManager.h"
#include "platform/engine/Input.h"
#include "ui/hud/GameMainWindow.h"

#include <gtest/gtest.h>

#include <string>

using namespace playertest;
using GameLogic::Player::VehicleManager;

namespace {

class PlayerTest : public PlayerWorld {
protected:
    // Eggs 100, 101, 102 in slots 0..2.
    void ThreeEggs(Player* player) {
        // TryAddEggToBag returns the slot it filled, so the bag must be empty when this is called.
        // A failed ASSERT leaves only this helper, not the calling test.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(player->TryAddEggToBag(EnumEggType::TestEgg, EnumAddition::None, 100 + i), i);
    }
    // Gives -1 for an empty hand. Anything held must be an egg or a spawner, because the last line
    // uses the spawner component without a check.
    static int HeldId(const Player* player) {
        const GameObject* item = player->CurPickUpItem();
        if (item == nullptr) return -1;
        if (const auto* egg = item->GetComponent<GameLogic::Egg::Egg>()) return egg->EggId();
        return item->GetComponent<GameLogic::Egg::EggSpawner>()->EggId();
    }
};

TEST_F(PlayerTest, StartsWalkingInItsWalkBody) {
    Player* player = StartPlayer();
    ASSERT_NE(player->playerSlot(), nullptr);
    EXPECT_EQ(player->playerSlot()->gameObject()->name(), "PlayerSlot_Walk(Clone)");
    EXPECT_EQ(player->playerSlot()->transform()->parent(), player->transform());
    EXPECT_FLOAT_EQ(mover->MoveSpeed, 5.f);
    EXPECT_EQ(mover->GetAnimator(), player->playerSlot()->Animator());
    EXPECT_EQ(Player::inst(), player);
    // The link from the body's animation events to the player is checked after one frame has run.
    Frame();
    // The body's animation events go to the player.
    EXPECT_EQ(player->playerSlot()->GetComponentInChildren<AnimTriggerEvent>()->obj.get(), player->gameObject());
}

TEST_F(PlayerTest, NumberKeyTwiceHoldsThenEmptiesTheHand) {
    Player* player = StartPlayer();
    ThreeEggs(player);

    PressKey(KeyCode::Alpha3);
    EXPECT_EQ(player->bag().CurSelectedIndex(), 2);
    EXPECT_EQ(HeldId(player), 102);
    // A Ref reads as null once its object is destroyed, which the check after the second key press
    // relies on; a raw pointer would dangle.
    const Ref<GameObject> held = player->CurPickUpItem();
    EXPECT_EQ(held->transform()->parent(), player->playerSlot()->ItemPoint());
    EXPECT_TRUE(RaisedHand(player));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].get(), held.get());

    PressKey(KeyCode::Alpha3);
    EXPECT_EQ(player->bag().CurSelectedIndex(), -1);
    EXPECT_FALSE(player->IsPlayerCurPickUpItem());
    EXPECT_EQ(held.get(), nullptr) << "the object in hand is destroyed";
    EXPECT_EQ(player->bag().Count(), 3) << "its record stays in the bag";
    EXPECT_FALSE(RaisedHand(player));
    EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(PlayerTest, KeysMapOneToNineThenZero) {
    Player* player = StartPlayer();
    // Ids are 200 plus the slot, so the held id shows which record the key really picked. Key 0
    // stands for the tenth slot, index 9.
    for (int i = 0; i < 10; ++i) player->TryAddEggToBag(EnumEggType::TestEgg, EnumAddition::None, 200 + i);
    const struct {
        KeyCode key;
        int slot;
    } cases[] = {{KeyCode::Alpha1, 0}, {KeyCode::Alpha5, 4}, {KeyCode::Alpha9, 8}, {KeyCode::Alpha0, 9}};
    for (const auto& c : cases) {
        PressKey(c.key);
        EXPECT_EQ(player->bag().CurSelectedIndex(), c.slot);
        EXPECT_EQ(HeldId(player), 200 + c.slot);
    }
}

TEST_F(PlayerTest, SwitchingSlotsReplacesTheHeldObject) {
    Player* player = StartPlayer();
    ThreeEggs(player);
    // Adding the eggs marked the player as changed; clearing that here leaves only the selections
    // to be judged at the end.
    player->SetIsDirty(false);
    player->PickUpItemFromBag(0);
    const Ref<GameObject> first = player->CurPickUpItem();
    player->PickUpItemFromBag(1);
    EXPECT_EQ(HeldId(player), 101);
    Frame();
    EXPECT_EQ(first.get(), nullptr);
    // An empty slot empties the hand.
    player->PickUpItemFromBag(7);
    // The empty slot itself becomes the selection, so the index is 7 and not -1 although nothing
    // is held.
    EXPECT_EQ(player->bag().CurSelectedIndex(), 7);
    EXPECT_FALSE(player->IsPlayerCurPickUpItem());
    EXPECT_FALSE(player->IsDirty()) << "selecting is not saved";
}

// A box group is carried without a bag record: picking it up selects no slot, number keys do
// nothing while it is held, and dropping it leaves the count at 3.
TEST_F(PlayerTest, CarriedBoxGroupIgnoresTheBag) {
    Player* player = StartPlayer();
    ThreeEggs(player);
    GameObject* group = GameObject::Create("BoxGroup");
    group->AddComponent<GameLogic::BoxGroup>();
    ASSERT_TRUE(player->PickUpItem(group));
    EXPECT_TRUE(player->IsPlayerCurPickUpBoxGroup());
    EXPECT_FALSE(player->IsPlayerCurPickUpEgg());
    EXPECT_EQ(player->bag().Count(), 3);

    PressKey(KeyCode::Alpha1);
    EXPECT_EQ(player->bag().CurSelectedIndex(), -1);
    EXPECT_EQ(player->CurPickUpItem(), group);

    EXPECT_EQ(player->DropCurPickUpItem(), group);
    EXPECT_EQ(player->bag().Count(), 3) << "a box group has no record to remove";
    EXPECT_EQ(group->transform()->parent(), nullptr);
}

// With all ten slots taken, a refused pickup must change nothing: not the hand, the selection, the
// events or the saved state.
TEST_F(PlayerTest, FullBagRefusesAnEggAndLeavesTheHand) {
    Player* player = StartPlayer();
    for (int i = 0; i < 10; ++i) player->TryAddEggToBag(EnumEggType::TestEgg, EnumAddition::None, i);
    player->PickUpItemFromBag(4);
    GameObject* inHand = player->CurPickUpItem();
    // Selecting slot 4 has already raised a pick event, which would hide whether the refusal
    // raises one.
    picked.clear();
    player->SetIsDirty(false);

    EXPECT_FALSE(player->PickUpItem(MakeEgg(50)));
    EXPECT_EQ(player->CurPickUpItem(), inHand);
    EXPECT_EQ(player->bag().CurSelectedIndex(), 4);
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(player->IsDirty());
    EXPECT_FALSE(player->PickUpItem(nullptr));
}

TEST_F(PlayerTest, DroppingAHeldSpawnerTakesItsRecordOut) {
    Player* player = StartPlayer();
    ThreeEggs(player);
    GameObject* spawner = MakeSpawner(300, 2);
    ASSERT_TRUE(player->PickUpItem(spawner));
    // Slots 0 to 2 hold eggs, so the spawner takes the first free one, 3, and is selected at once.
    EXPECT_EQ(player->bag().CurSelectedIndex(), 3);
    EXPECT_TRUE(player->IsPlayerCurPickUpSpawner());
    EXPECT_EQ(player->bag().GetItems()[3]->Level, 2);
    EXPECT_TRUE(player->IsDirty());

    EXPECT_EQ(player->DropCurPickUpItem(), spawner);
    EXPECT_EQ(player->bag().Count(), 3);
    // Dropping empties the slot in place; the entry stays in the list as null.
    EXPECT_EQ(player->bag().GetItems()[3], nullptr);
    EXPECT_EQ(player->bag().CurSelectedIndex(), -1);
    EXPECT_EQ(spawner->transform()->parent(), nullptr);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].get(), spawner);
    EXPECT_FALSE(RaisedHand(player));
    // A second drop with an empty hand returns null and is no error.
    EXPECT_EQ(player->DropCurPickUpItem(), nullptr);
}

// The held egg hangs under the body's item point, so it has to move to the new body before the old
// one is destroyed, or it would go with it.
TEST_F(PlayerTest, VehicleChangeSwapsTheBodyAndKeepsTheHeldEgg) {
    Player* player = StartPlayer();
    ThreeEggs(player);
    player->PickUpItemFromBag(1);
    const Ref<GameObject> egg = player->CurPickUpItem();
    const Ref<PlayerSlot> walkBody = player->playerSlot();

    VehicleManager::inst().ChangeVehicle("BalanceCar", 100.f);
    PlayerSlot* body = player->playerSlot();
    EXPECT_EQ(body->gameObject()->name(), "PlayerSlot_BalanceCar(Clone)");
    EXPECT_EQ(egg->transform()->parent(), body->ItemPoint());
    EXPECT_TRUE(RaisedHand(player));
    EXPECT_EQ(mover->GetAnimator(), body->Animator());
    EXPECT_FLOAT_EQ(mover->MoveSpeed, 9.f);
    Frame();
    // The old body is checked after a frame, while the egg must outlast that same frame and still
    // be the item in hand.
    EXPECT_EQ(walkBody.get(), nullptr);
    EXPECT_NE(egg.get(), nullptr);
    EXPECT_EQ(player->CurPickUpItem(), egg.get());
}

TEST_F(PlayerTest, TheJoystickWalksTheCharacterUntilSwitchedOff) {
    Player* player = StartPlayer();
    Input::SetJoystick(Vector2(0.f, 1.f));
    Frame();
    EXPECT_TRUE(player->IsMoving());
    // One frame of 0.02 s at the walking speed of 5 moves 0.1 units.
    EXPECT_NEAR(player->transform()->position().z, 5.f * 0.02f, 1e-4f);

    player->SetActiveJoyStick(false);
    EXPECT_FALSE(joystickInput->gameObject()->activeSelf());
    // The stick input is still pushed forward; switching the joystick off is what stops the
    // player. Switching it on again resumes walking without new input.
    Frame();
    EXPECT_FALSE(player->IsMoving());
    const float stoppedAt = player->transform()->position().z;
    Frame();
    EXPECT_FLOAT_EQ(player->transform()->position().z, stoppedAt);

    player->SetActiveJoyStick(true);
    Frame();
    EXPECT_TRUE(player->IsMoving());
}

TEST_F(PlayerTest, SavesTheBagAndReloadsWithNothingSelectedOrHeld) {
    {
        Player* player = StartPlayer();
        ThreeEggs(player);
        player->PickUpItemFromBag(2);
        ASSERT_TRUE(player->IsDirty());
        SaveManager::Save();
        // The record is written in the background, so it can be read only after this wait.
        SaveManager::WaitForSave();
        EXPECT_FALSE(player->IsDirty());
        const std::string record = Record("Player");
        EXPECT_EQ(record.rfind(R"({"bagData":{"lstItems":[{"ItemType":0,"Id":100,)", 0), 0u) << record;
        // Ten slots less three eggs leave seven nulls: empty slots are saved too, which keeps each
        // item's index.
        EXPECT_NE(record.find(R"(null,null,null,null,null,null,null],"count":3},"FileName":"Player"})"),
                  std::string::npos)
            << record;
        // Both objects must be gone at once, not at the end of the frame, so that the next
        // StartPlayer begins without them.
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find(Player::JoystickObjectName));
    }
    // The HUD is opened before the player is started again, so the icons checked below come from
    // the reloaded bag.
    const hudtest::ScopedHud open([this](const std::string& p, const std::string& j) { Put(p, j); });
    ASSERT_NE(open.hud, nullptr);
    Player* reloaded = StartPlayer();
    EXPECT_EQ(reloaded->bag().Count(), 3);
    EXPECT_EQ(reloaded->bag().GetItems()[2]->Id, 102);
    EXPECT_EQ(reloaded->bag().CurSelectedIndex(), -1);
    EXPECT_FALSE(reloaded->IsPlayerCurPickUpItem());
    // The HUD shows the reloaded bag: three eggs, nothing highlighted.
    const std::string egg = GameLogic::Egg::EggFactory::GetEggIconUrl(EnumEggType::TestEgg, EnumAddition::None);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hudtest::BagSlotIcon(*open.hud, i), egg) << i;
    EXPECT_EQ(hudtest::BagSlotIcon(*open.hud, 3), "");
    EXPECT_EQ(hudtest::SelectedBagSlot(*open.hud), -1);
}

TEST_F(PlayerTest, ACorruptRecordStartsWithAnEmptyBag) {
    std::filesystem::create_directories(save_);
    // The envelope is valid but lstItems is a string where a list belongs. The file has to exist
    // before StartPlayer, which loads it.
    savetest::WriteFile(File("Player"), Envelope(1, R"({"bagData":{"lstItems":"oops","count":3},"FileName":"Player"})"));
    Player* player = StartPlayer();
    EXPECT_EQ(player->bag().Count(), 0);
    EXPECT_FALSE(Lines(LogLevel::Error).empty());
    // The bag still works after the failed load: the first egg goes into slot 0.
    EXPECT_EQ(player->TryAddEggToBag(EnumEggType::TestEgg, EnumAddition::None, 1), 0);
}

} // namespace

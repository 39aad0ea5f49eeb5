// The collector and the player: stopping there takes the collector's group into empty hands or
// merges it into the group he carries, once a visit; and the collector's capacity grows with the
// benches bought on its own line.
#include "LineTestSupport.h"

#include "economy/egg/EggFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "economy/events/MsgType.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "platform/engine/Physics/Collider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameLogic::BoxGroup;
using GameLogic::EggCollector;
using GameLogic::MsgType;
using GameLogic::Egg::EggFactory;
using GameLogic::Egg::SpawnEgg;
using linetest::FeatureEnum;
using linetest::FeatureManager;
using linetest::Player;

class Collector : public linetest::LineWorld {
protected:
    void SetUp() override {
        LineWorld::SetUp();
        Put("Prefabs/FullBox", R"({"name": "FullBox"})");
        // Boxes of two egg models, ten of them on the stack.
        Put("Prefabs/TestBoxGroup", R"({"name": "BoxGroup", "components": [{"type": "GameLogic::BoxGroup", "fields": {"_fullBoxPrefab": {"asset": "Prefabs/FullBox"}}}],
            "children": [{"name": "Boxes", "components": [{"type": "Utility::TweenMatrix", "fields": {"_matrixSize": [10, 1, 1]}}]},
              {"name": "FillingBox", "components": [{"type": "GameLogic::Box"}], "children": [
                {"name": "Eggs", "components": [{"type": "Utility::VisualMatrix", "fields": {"_matrixSize": [2, 1, 1]}}]}]}]})");
        Put("Prefabs/TestCollector", R"({"name": "Collector", "components": [{"type": "GameLogic::EggCollector", "fields": {
            "_boxGroupPrefab": {"asset": "Prefabs/TestBoxGroup"}, "_initBoxesCount": 3,
            "_increaseBoxesCountOfUnlockWorkbench": 2, "_lineId": 1}}]})");
        MsgType::ON_PLAYER_COLLECT_EGG_BOX += collectListener_;
    }
    void TearDown() override {
        MsgType::ON_PLAYER_COLLECT_EGG_BOX -= collectListener_;
        LineWorld::TearDown();
    }

    // Line 1 with its first bench bought, the player, and the collector at the end of the line.
    void Build() {
        StartLine(1, {true, false, false, false, false});
        player = StartPlayer();
        GameObject* obj = Object::Instantiate(Resources::Load<GameObject>("Prefabs/TestCollector"));
        ASSERT_NE(obj, nullptr);
        collector = obj->GetComponent<EggCollector>();
        Frame();
        ASSERT_NE(collector->CurBoxGroup(), nullptr);
    }

    // Eggs of the given price roll in.
    void Feed(int eggs, int price) const {
        for (int i = 0; i < eggs; ++i) {
            SpawnEgg* egg = EggFactory::GetSpawnEgg(cfg::EnumEggType::TestEgg, cfg::EnumAddition::None, BigInteger(price), false);
            collector->OnTriggerEnter(egg->GetComponent<Collider>());
        }
    }
    Collider* PlayerCollider() const { return player->GetComponent<CharacterController>(); }
    // The player walks in and stands still for a frame.
    void Enter() const {
        collector->OnTriggerEnter(PlayerCollider());
        Frame();
    }
    void Leave() const { collector->OnTriggerExit(PlayerCollider()); }
    BoxGroup* Held() const {
        GameObject* item = player->CurPickUpItem();
        return item != nullptr ? item->GetComponent<BoxGroup>() : nullptr;
    }

    Player* player = nullptr;
    EggCollector* collector = nullptr;
    int collected = 0;

private:
    Action<> collectListener_{[this] { ++collected; }};
};

} // namespace

// Stopping with empty hands takes the whole group; staying takes nothing more; coming back with
// the group in hand merges the next one into it.
TEST_F(Collector, ThePlayerTakesAGroupOnceAVisitAndMergesTheNextIntoIt) {
    Build();
    Feed(5, 10);  // two full boxes and one egg in the filling box
    BoxGroup* first = collector->CurBoxGroup();
    ASSERT_EQ(first->Count(), 2);
    collector->SetIsDirty(false);

    Enter();
    ASSERT_EQ(Held(), first);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(collector->IsDirty());
    EXPECT_TRUE(collector->HasGetBoxInThisSession());
    BoxGroup* second = collector->CurBoxGroup();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_EQ(second->MaxCount(), 3) << "the new group keeps the capacity";
    EXPECT_EQ(first->TotalPrice(), BigInteger(50));
    EXPECT_EQ(first->Count(), 2);

    // Still inside: new eggs arrive, but this visit has had its group.
    Feed(2, 7);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(collector->CurBoxGroup(), second);
    EXPECT_EQ(first->TotalPrice(), BigInteger(50));
    EXPECT_EQ(collected, 1);

    // Away and back with the group in hand: the collector's group is merged into it.
    Leave();
    EXPECT_FALSE(collector->HasGetBoxInThisSession());
    Frame();
    EXPECT_EQ(collector->CurBoxGroup(), second) << "nothing happens outside";
    const Ref<GameObject> secondObj(second->gameObject());
    Enter();
    EXPECT_EQ(Held(), first);
    EXPECT_EQ(first->TotalPrice(), BigInteger(64));
    EXPECT_EQ(first->Count(), 2) << "a merge grows the stack and the price, not the count";
    EXPECT_EQ(first->MaxCount(), 3);
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(secondObj.get(), nullptr) << "the merged group is gone";
    BoxGroup* third = collector->CurBoxGroup();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsEmpty());
    EXPECT_EQ(third->MaxCount(), 3);
    for (int i = 0; i < 10; ++i) Frame(0.05f);  // the boxes finish jumping over
}

// The player takes nothing while he moves, while he holds an egg or a spawner, or when the group
// is empty; once he stands still with empty hands by a filled group, he takes it.
TEST_F(Collector, ThePlayerTakesNothingWhileMovingHoldingAnEggOrAtAnEmptyGroup) {
    enum class Hold { Nothing, Egg, Spawner };
    struct Case {
        const char* what;
        bool moving;
        Hold hold;
        int eggs;
    } cases[] = {
        {"walking through", true, Hold::Nothing, 3},
        {"holding an egg", false, Hold::Egg, 3},
        {"holding a spawner", false, Hold::Spawner, 3},
        {"at an empty group", false, Hold::Nothing, 0},
    };
    Build();
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Feed(c.eggs, 1);
        BoxGroup* group = collector->CurBoxGroup();
        if (c.hold == Hold::Egg) {
            ASSERT_TRUE(player->PickUpItem(MakeEgg(++id)));
        } else if (c.hold == Hold::Spawner) {
            ASSERT_TRUE(player->PickUpItem(MakeSpawner(++id, 1)));
        }
        GameObject* before = player->CurPickUpItem();
        Input::SetJoystick(c.moving ? Vector2(0.f, 1.f) : Vector2(0.f));
        Frame();
        ASSERT_EQ(player->IsMoving(), c.moving);
        Enter();
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(collector->CurBoxGroup(), group);
        EXPECT_EQ(player->CurPickUpItem(), before);
        EXPECT_FALSE(collector->HasGetBoxInThisSession());
        EXPECT_EQ(collected, 0);

        // Standing still, hands empty, eggs in the group: now he takes it.
        Input::SetJoystick(Vector2(0.f));
        if (before != nullptr) Object::Destroy(player->DropCurPickUpItem());
        if (c.eggs == 0) Feed(1, 1);
        Frame();
        Frame();
        EXPECT_EQ(Held(), group);
        EXPECT_EQ(collected, 1);
        Leave();
        Object::Destroy(player->DropCurPickUpItem());
        Frame();
        collected = 0;
    }
}

// Every bench bought on the collector's line raises its capacity; benches of other lines and
// other features leave it as it is. The capacity is saved.
TEST_F(Collector, BenchesOfItsOwnLineRaiseTheCapacity) {
    struct Case {
        FeatureEnum feature;
        int capacity;
        bool dirty;
    } cases[] = {
        {FeatureEnum::Workbench_1, 5, true},   // line 1
        {FeatureEnum::Workbench_6, 5, false},  // line 2
        {FeatureEnum::EggShopRefresh, 5, false},
        {FeatureEnum::Workbench_4, 7, true},   // line 1's last bench
    };
    StartLine(2, {true, false, false}, 2);
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.feature));
        collector->SetIsDirty(false);
        FeatureManager::inst().UnlockFeature(c.feature);
        EXPECT_EQ(collector->CurBoxGroup()->MaxCount(), c.capacity);
        EXPECT_EQ(collector->IsDirty(), c.dirty);
    }
    // A group taken after the purchases hands its capacity on to the next one.
    Feed(1, 1);
    Enter();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(collector->CurBoxGroup()->MaxCount(), 7);
    EXPECT_EQ(JsonUtil::Write(collector->GetSaveData()->ToJson()),
              R"({"boxGroupSaveData":{"totalPrice":0,"boxCount":0,"maxBoxCount":7},"FileName":"EggCollector1"})");
}

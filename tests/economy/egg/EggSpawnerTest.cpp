/*
 * Drives a spawner through creation, upgrades, buffs, spawning, bagging and saving, and checks the
 * values, texts and log messages that come out. Make has EggSpawnerFactory build the spawner and
 * runs one frame so that it starts; after that the tests call CheckSpawn for exact time steps, or
 * Frame to go through the whole engine pass. BuffManager, EggSpawnerManager and the
 * property-changed event are shared by the spawners, so what one step leaves in them is seen by
 * the next. Each Destroy is followed by a Frame, since the registry checks expect the object to be
 * gone.
 */
#include "EggTestSupport.h"

#include "core/save/SaveJson.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/BuffManager.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/events/MsgType.h"
#include "economy/egg/SpawnEgg.h"
#include "ui/hud/TipWithIconComponent.h"

#include <limits>
#include <optional>

using namespace eggtest;
using namespace GameLogic::Egg;
using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;

namespace {

class Spawners : public EggWorld {
protected:
    // A spawner as a bench holds it: made, started on the next frame.
    EggSpawner* Make(EnumEggType type = EnumEggType::TestEgg, EnumAddition addition = EnumAddition::None,
                     int id = 1) {
        EggSpawner* spawner = EggSpawnerFactory::CreateEggSpawner(type, addition, id);
        // A frame of zero seconds starts the components without adding anything to the spawn
        // timer. The factory may have returned null, so callers check the result before using it.
        Frame(0.f);
        return spawner;
    }
    // The config is a kind name, a comma and a number, as in "MulEggPriceBuff,3". The new buff
    // goes straight to the manager, so a test that must remove it later has to build it itself and
    // keep its id.
    static void AddBuff(const std::string& config) {
        GameLogic::BuffManager::inst().AddGlobalBuff(GameLogic::BuffFactory::inst().CreateBuffByConfig(config));
    }
    // Counts the eggs of all spawners together, not those of one.
    static int Spawned() { return EggSpawnerManager::inst().TotalSpawnedEggCount(); }
};

TEST_F(Spawners, LevelsFollowTheTableUpToTheTop) {
    EggSpawner* spawner = Make();
    ASSERT_NE(spawner, nullptr);
    struct Level {
        int level;
        float interval;
        int price;
        int cost;
        // Sum of the costs of the levels below: 30 at level 2, 30 + 80 = 110 at level 3, 110 + 200
        // = 310 at level 4.
        int paid;
    };
    // Entry index = level: level 1 uses the second entry; the last entry's cost 0 is the top.
    const Level levels[] = {
        {1, 1.0f, 1, 30, 0},
        {2, 0.9f, 2, 80, 30},
        {3, 0.8f, 3, 200, 110},
        {4, 0.7f, 5, 0, 310},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.level);
        EXPECT_EQ(spawner->Level(), l.level);
        EXPECT_FLOAT_EQ(spawner->SpawnInterval(), l.interval);
        EXPECT_EQ(spawner->EggPrice(), BigInteger(l.price));
        EXPECT_EQ(spawner->UpgradeCost(), BigInteger(l.cost));
        EXPECT_EQ(spawner->GetUpgradeTotalCost(), BigInteger(l.paid));
        EXPECT_EQ(spawner->MaxLevel(), 4);
        // A cost of 0 marks the top level, so the same test decides whether an upgrade is possible
        // and whether the top-level effect shows.
        EXPECT_EQ(spawner->CanUpgrade(), l.cost > 0);
        EXPECT_EQ(spawner->MaxLevelEffect()->activeSelf(), l.cost == 0);
        EXPECT_EQ(spawner->InfoPanel()->LevelText()->text, "Lv." + std::to_string(l.level));
        EXPECT_EQ(spawner->InfoPanel()->PriceText()->text, "$" + std::to_string(l.price));
        if (l.cost > 0) {
            spawner->Upgrade();
            EXPECT_TRUE(spawner->GetComponent<ScaleShaker>()->IsShaking());
        }
    }
    // Empties the log so that the warning found below can only come from the refused upgrade.
    ClearLog();
    spawner->Upgrade();
    EXPECT_TRUE(Logged(LogLevel::Warning, "生蛋机已达到最大等级，无法升级"));
    EXPECT_EQ(spawner->Level(), 4);

    // Past the table (a bag record, say): the last entry's values, and the costs actually paid.
    spawner->SetLevel(5);
    EXPECT_EQ(spawner->EggPrice(), BigInteger(5));
    // Level 5 has no entry of its own and the top entry costs 0, so the total stays at 30 + 80 +
    // 200.
    EXPECT_EQ(spawner->GetUpgradeTotalCost(), BigInteger(310));
}

// The row is chosen by type and addition together: the same TestEgg type with Gold has its own
// name and quality.
TEST_F(Spawners, NameQualityAndPanelFromTheRow) {
    EggSpawner* spawner = Make(EnumEggType::TestEgg, EnumAddition::Gold);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Name(), "Gold Nest");
    EXPECT_EQ(spawner->Quality(), EnumQuality::Rare);
    EggSpawnerInfoPanel* panel = spawner->InfoPanel();
    EXPECT_EQ(panel->NameText()->text, "Gold Nest");
    EXPECT_EQ(panel->QualityText()->text, "Rare");
    EXPECT_EQ(panel->AdditionSprite()->sprite, "Sprites/Addition/Gold");
    EXPECT_TRUE(panel->AdditionSprite()->gameObject()->activeSelf());
    // A missing colour for the level text is reported during the frame that Make runs, and the
    // panel still shows its other texts.
    EXPECT_TRUE(Logged(LogLevel::Warning, "TMP_Level color is null for EggSpawnerInfoPanel"));
}

// The floor of 0.1 s applies to the final value, whether the table or a buff made it too small.
// With the base of 1 s, adding -5 gives -4 and is raised to 0.1, while multiplying by 0.5 gives
// 0.5 and is left alone.
TEST_F(Spawners, IntervalNeverBelowATenth) {
    struct Case {
        const char* name;
        EnumAddition addition;
        const char* buff;
        float interval;
    };
    const Case cases[] = {
        {"configured 0.05 s", EnumAddition::Gold, nullptr, 0.1f},
        {"buffed below", EnumAddition::None, "AddSpawnIntervalBuff,-5", 0.1f},
        {"buffed, above", EnumAddition::None, "MulSpawnIntervalBuff,0.5", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases without an addition get id 10 and the gold one 11. Using id 10 twice works
        // only because the earlier spawner is destroyed, and the frame run, before the next case.
        EggSpawner* spawner = Make(EnumEggType::TestEgg, c.addition, static_cast<int>(c.addition) + 10);
        ASSERT_NE(spawner, nullptr);
        std::optional<int> id;
        if (c.buff) {
            auto buff = GameLogic::BuffFactory::inst().CreateBuffByConfig(c.buff);
            // The id has to be read before the move, which leaves the local pointer empty.
            id = buff->Id();
            GameLogic::BuffManager::inst().AddGlobalBuff(std::move(buff));
        }
        EXPECT_FLOAT_EQ(spawner->SpawnInterval(), c.interval);
        // Global buffs outlive the spawner, so one left in place would also change the interval of
        // the next case.
        if (id) GameLogic::BuffManager::inst().RemoveGlobalBuff(*id);
        Object::Destroy(spawner->gameObject());
        Frame();
    }
}

TEST_F(Spawners, BuffsRaiseTheEggPriceAndEveryChangeIsAnnounced) {
    EggSpawner* spawner = Make();
    ASSERT_NE(spawner, nullptr);
    int announced = 0;
    // The listener writes to a local variable, so it must be taken off the event before the test
    // returns. No ASSERT stands between adding and removing it, because a failing one would return
    // early and skip the removal.
    Action<> listener([&] { ++announced; });
    GameLogic::MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED += listener;
    AddBuff("MulEggPriceBuff,3");
    EXPECT_EQ(spawner->EggPrice(), BigInteger(3));
    EXPECT_EQ(announced, 1);
    spawner->Upgrade();
    // The buff multiplies the price of the current level: 2 at level 2, times 3. The upgrade is
    // announced once, not once per changed value.
    EXPECT_EQ(spawner->EggPrice(), BigInteger(6));
    EXPECT_EQ(announced, 2);
    Object::Destroy(spawner->gameObject());
    Frame();
    // The end of the spawner counts as a change too, so listeners hear of it a third time.
    EXPECT_EQ(announced, 3);
    // Gone: buff changes no longer reach it.
    AddBuff("MulEggPriceBuff,2");
    EXPECT_EQ(announced, 3);
    GameLogic::MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED -= listener;
}

TEST_F(Spawners, OneEggPerIntervalAtMost) {
    EggSpawner* spawner = Make();
    ASSERT_NE(spawner, nullptr);
    spawner->CheckSpawn(5.f);
    EXPECT_EQ(Spawned(), 0) << "spawning is off until started";

    spawner->StartSpawn();
    // Resets the flag so that the check after the frame shows that the dropped egg itself marked
    // the count for saving.
    EggSpawnerManager::inst().SetIsDirty(false);
    // A frame three intervals long drops one egg and starts the timer again.
    Frame(3.f);
    EXPECT_EQ(Spawned(), 1);
    EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 0.f);
    EXPECT_TRUE(EggSpawnerManager::inst().IsDirty());

    SpawnEgg* egg = Object::FindObjectOfType<SpawnEgg>();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Price(), BigInteger(1));
    EXPECT_EQ(egg->transform()->position(), spawner->EggSpawnPoint()->position());
    ASSERT_FALSE(TipWithIconComponent::shown().empty());
    EXPECT_EQ(TipWithIconComponent::shown().back().text, "+1");
    EXPECT_EQ(TipWithIconComponent::shown().back().worldPosition, spawner->EggSpawnPoint()->position());

    // Stopping keeps the timer: 0.4 + 0.6 reaches the interval.
    spawner->CheckSpawn(0.4f);
    // The second passed in while stopped must not be counted, or the next small step would already
    // drop an egg.
    spawner->StopSpawn();
    spawner->CheckSpawn(1.f);
    EXPECT_EQ(Spawned(), 1);
    spawner->StartSpawn();
    // 0.4 + 0.59 = 0.99 s is still short of the 1 s interval; the 0.01 s that follows reaches it.
    spawner->CheckSpawn(0.59f);
    EXPECT_EQ(Spawned(), 1);
    spawner->CheckSpawn(0.01f);
    EXPECT_EQ(Spawned(), 2);

    // The entity pass follows the game's time scale.
    Time::SetTimeScale(0.f);
    Frame(5.f);
    EXPECT_EQ(Spawned(), 2);

    // The count stops at its top instead of wrapping.
    EggSpawnerManager::inst().SetTotalSpawnedEggCount(std::numeric_limits<int>::max());
    // CheckSpawn is given its time directly, so the time scale of 0 does not hold it back, and one
    // second is a full interval. The spawn is due and only the count stays where it is.
    spawner->CheckSpawn(1.f);
    EXPECT_EQ(Spawned(), std::numeric_limits<int>::max());
}

TEST_F(Spawners, EggsOfATopLevelSpawnerKeepTheirScale) {
    EggSpawner* spawner = Make();
    ASSERT_NE(spawner, nullptr);
    spawner->SetLevel(4);
    spawner->StartSpawn();
    spawner->CheckSpawn(1.f);
    SpawnEgg* egg = Object::FindObjectOfType<SpawnEgg>();
    ASSERT_NE(egg, nullptr);
    // Stands for a size the egg got after it was dropped; the pool has to keep it or reset it
    // depending on the spawner's level.
    egg->transform()->SetLocalScale(Vector3(3.f));
    EggFactory::RecycleSpawnEgg(egg);
    // The recycled egg is the idle one of its kind, so this spawn hands out the same object and
    // the old pointer can be checked again. One second is enough at level 4 (0.7 s) and at level 3
    // (0.8 s).
    spawner->CheckSpawn(1.f);
    EXPECT_EQ(egg->transform()->localScale(), Vector3(3.f));
    EggFactory::RecycleSpawnEgg(egg);
    // One level below the top the egg is put back to the scale it was made with.
    spawner->SetLevel(3);
    spawner->CheckSpawn(1.f);
    EXPECT_EQ(egg->transform()->localScale(), egg->InitialScale());
}

TEST_F(Spawners, ScaleFollowsTheLevelThresholds) {
    EggSpawner* spawner = Make();
    ASSERT_NE(spawner, nullptr);
    struct Case {
        int level;
        float scale;
    };
    // Each threshold is tested on both sides: 9 and 10, 19 and 20. The levels lie beyond the
    // table's four, which SetLevel accepts.
    const Case cases[] = {{1, 1.f}, {9, 1.f}, {10, 2.f}, {19, 2.f}, {20, 3.f}, {50, 3.f}};
    for (const Case& c : cases) {
        spawner->SetLevel(c.level);
        EXPECT_EQ(spawner->transform()->localScale(), Vector3(c.scale)) << c.level;
    }
    // On a bench scaled by 2 its world size stays the same, and the panel keeps its own.
    GameObject* bench = GameObject::Create("Bench");
    bench->transform()->SetLocalScale(Vector3(2.f, 4.f, 2.f));
    spawner->transform()->SetParent(bench->transform(), false);
    spawner->SetLevel(10);
    // The world scale at level 10 is 2, divided by the bench's scale on each axis: 2/2 = 1, 2/4 =
    // 0.5, 2/2 = 1.
    EXPECT_EQ(spawner->CalculateTargetLocalScale(), Vector3(1.f, 0.5f, 1.f));
    EXPECT_EQ(spawner->transform()->lossyScale(), Vector3(2.f));
    EXPECT_EQ(spawner->InfoPanel()->transform()->lossyScale(), Vector3(2.f));
}

TEST_F(Spawners, CreationFailuresAndBrokenRows) {
    // Two different failures: the first kind has no prefab to copy, the second has one but no
    // table row. Both give null and an error, and neither may leave a spawner in the scene or in
    // the registry.
    EXPECT_EQ(EggSpawnerFactory::CreateEggSpawner(EnumEggType::Drumbleknock, EnumAddition::None, 1), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "未找到 Drumbleknock 的预制体"));
    EXPECT_EQ(EggSpawnerFactory::CreateEggSpawner(EnumEggType::Flushmonger, EnumAddition::None, 2), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "No spawner table row for Flushmonger None"));
    Frame();
    EXPECT_EQ(Object::FindObjectOfType<EggSpawner>(true), nullptr);
    EXPECT_TRUE(EggSpawnerManager::inst().SpawnerHasInstance().empty());

    // A row without levels leaves the defaults; its eggs have no template, so nothing drops.
    EggSpawner* spawner = Make(EnumEggType::Wimblewomp, EnumAddition::None, 3);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Level(), 1);
    EXPECT_EQ(spawner->EggPrice(), BigInteger(10));
    EXPECT_FLOAT_EQ(spawner->SpawnInterval(), 1.f);
    EXPECT_EQ(spawner->MaxLevel(), 25);
    EXPECT_EQ(spawner->GetUpgradeTotalCost(), BigInteger(0));
    spawner->StartSpawn();
    ClearLog();
    // The default interval of 1 s is reached, so a drop is tried; since no egg could be made, the
    // count must not move.
    spawner->CheckSpawn(1.f);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(Logged(LogLevel::Error, "未找到 Wimblewomp 蛋的预制体"));
}

TEST_F(Spawners, FarmCopyOnlyLooksLikeASpawner) {
    GameObject* copy = EggSpawnerFactory::CreateEggSpawnerForFarm(EnumEggType::TestEgg, EnumAddition::None);
    ASSERT_NE(copy, nullptr);
    Frame();
    EXPECT_EQ(copy->GetComponent<EggSpawner>(), nullptr);
    EXPECT_EQ(copy->GetComponentInChildren<EggSpawnerInfoPanel>(true), nullptr);
    EXPECT_NE(copy->GetComponent<ScaleShaker>(), nullptr);
    // The copy may not appear in either registry list, or a mere decoration would be kept as an
    // owned spawner.
    EXPECT_TRUE(EggSpawnerManager::inst().SpawnerHasInstance().empty());
    EXPECT_TRUE(EggSpawnerManager::inst().SpawnerWithoutInstance().empty());
    EXPECT_EQ(EggSpawnerFactory::CreateEggSpawnerForFarm(EnumEggType::Drumbleknock, EnumAddition::None), nullptr);
}

TEST_F(Spawners, RegistryFollowsObjectsIntoAndOutOfTheBag) {
    auto& manager = EggSpawnerManager::inst();
    EggSpawner* spawner = Make(EnumEggType::TestEgg, EnumAddition::None, 17);
    ASSERT_NE(spawner, nullptr);
    // Level 7 is above the table's top of 4. The registry has to carry it unchanged and not cut it
    // back.
    spawner->SetLevel(7);
    EXPECT_EQ(manager.SpawnerHasInstance().at(17).get(), spawner);

    // Into the bag: the object goes, the spawner stays listed with its level.
    manager.SetIsDirty(false);
    Object::Destroy(spawner->gameObject());
    Frame();
    EXPECT_TRUE(manager.SpawnerHasInstance().empty());
    ASSERT_EQ(manager.SpawnerWithoutInstance().size(), 1u);
    EXPECT_EQ(manager.SpawnerWithoutInstance().at(17), (EggSpawnerInfo{17, EnumEggType::TestEgg, EnumAddition::None, 7}));
    EXPECT_TRUE(manager.IsDirty());

    // Out again under the same id.
    EggSpawner* back = Make(EnumEggType::TestEgg, EnumAddition::None, 17);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(manager.SpawnerHasInstance().at(17).get(), back);
    EXPECT_TRUE(manager.SpawnerWithoutInstance().empty());

    // A second object under a listed id is refused, and its end leaves the first one listed.
    EggSpawner* twin = Make(EnumEggType::TestEgg, EnumAddition::None, 17);
    EXPECT_TRUE(Logged(LogLevel::Error, "SpawnerInstance already exists: 17"));
    ASSERT_NE(twin, nullptr);
    // The refused twin carries id 17 as well. If its end were handled by id alone, the first
    // spawner would drop out of the live list or turn up in the other one.
    Object::Destroy(twin->gameObject());
    Frame();
    EXPECT_EQ(manager.SpawnerHasInstance().at(17).get(), back);
    EXPECT_TRUE(manager.SpawnerWithoutInstance().empty());

    // Sold from the hand: destroyed, then forgotten.
    Object::Destroy(back->gameObject());
    Frame();
    // Destroying the object only moves the entry to the list without objects, as above. The
    // removal has to come after the frame, or the entry would be written back and the sold spawner
    // would remain.
    manager.RemoveSpawnerInfo(17);
    EXPECT_TRUE(manager.SpawnerHasInstance().empty());
    EXPECT_TRUE(manager.SpawnerWithoutInstance().empty());

    manager.AddSpawnerInfo(4, EnumEggType::Ringmoo, EnumAddition::Gold, 2);
    // The first entry under an id wins: the level stays 2 and does not become 9.
    manager.AddSpawnerInfo(4, EnumEggType::TestEgg, EnumAddition::None, 9);
    EXPECT_TRUE(Logged(LogLevel::Error, "SpawnerInfo already exists: 4"));
    EXPECT_EQ(manager.SpawnerWithoutInstance().at(4).level, 2);
}

TEST_F(Spawners, RegistryAndCountAreSavedAndRestored) {
    // The number returned tells how the session ended: 0 as planned, 1 without a spawner, 2 with a
    // wrong egg count.
    RunEarlierSession([this] {
        EggSpawner* spawner = Make(EnumEggType::TestEgg, EnumAddition::None, 17);
        if (spawner == nullptr) return 1;
        spawner->SetLevel(7);
        spawner->StartSpawn();
        for (int i = 0; i < 3; ++i) spawner->CheckSpawn(1.f);
        // Only spawners without an object are part of this record, so the spawner has to go into
        // the bag before the session ends.
        Object::Destroy(spawner->gameObject());
        Frame();
        return Spawned() == 3 ? 0 : 2;
    });
    // The exact text is compared because names, order and enum numbers are the stored format. The
    // map's int keys are written as strings, type 1 is TestEgg and addition 0 is None.
    EXPECT_EQ(Record("EggSpawnerManager"),
              R"({"spawnerWithoutInstance":{"17":{"id":17,"type":1,"addition":0,"level":7}},)"
              R"("totalSpawnedEggCount":3,"FileName":"EggSpawnerManager"})");
    auto& manager = EggSpawnerManager::inst();
    EXPECT_EQ(manager.TotalSpawnedEggCount(), 3);
    EXPECT_EQ(manager.SpawnerWithoutInstance().at(17).level, 7);
}

TEST_F(Spawners, ARecordWithoutAMapLoadsEmpty) {
    std::filesystem::create_directories(save_);
    const std::string record = R"({"spawnerWithoutInstance":null,"totalSpawnedEggCount":5,"FileName":"EggSpawnerManager"})";
    savetest::WriteFile(File("EggSpawnerManager"), Envelope(SaveManager::CurrentSaveVersion, record));
    // The record must be on disk before this call, since the manager is expected to come back with
    // its contents.
    auto& manager = EggSpawnerManager::inst();
    EXPECT_TRUE(manager.SpawnerWithoutInstance().empty());
    EXPECT_EQ(manager.TotalSpawnedEggCount(), 5);

    EggSpawnerManager::SaveData data;
    data.spawnerWithoutInstance = std::map<int, EggSpawnerInfo>{{1, {1, EnumEggType::TestEgg, EnumAddition::None, 2}}};
    data.totalSpawnedEggCount = 9;
    // Clear leaves the optional map without a value and not as an empty map. A null in a record
    // reads the same way, and the manager shows both to callers as no spawners.
    data.Clear();
    EXPECT_FALSE(data.spawnerWithoutInstance.has_value());
    EXPECT_EQ(data.totalSpawnedEggCount, 0);
}

TEST_F(Spawners, SpawnerRecordKeepsTheLevel) {
    EggSpawner* spawner = Make(EnumEggType::TestEgg, EnumAddition::Gold, 8);
    ASSERT_NE(spawner, nullptr);
    spawner->Upgrade();
    const std::string text = SaveJson::ToText(*spawner->GetSaveData());
    EXPECT_EQ(text, R"({"Id":8,"Type":1,"Addition":1,"Level":2})");
    // The object must be gone before the next one is made, because id 8 is still listed until then
    // and a second spawner under it would be refused.
    Object::Destroy(spawner->gameObject());
    Frame();

    EggSpawner::SaveData record;
    SaveJson::FromText(text, record);
    EggSpawner* restored = Make(record.Type, record.Addition, record.Id);
    ASSERT_NE(restored, nullptr);
    // Type, addition and id were already given at creation; the record adds the level. Price 4 and
    // no further upgrade show that the values of level 2 were applied, not just the number.
    restored->SetSaveData(record);
    EXPECT_EQ(restored->Level(), 2);
    EXPECT_EQ(restored->EggPrice(), BigInteger(4));
    EXPECT_FALSE(restored->CanUpgrade());

    record.Clear();
    EXPECT_EQ(SaveJson::ToText(record), R"({"Id":-1,"Type":0,"Addition":0,"Level":1})");
}

} // namespace

/*
 * Follows an egg from the factory through sale, incubation, saving and hatching, and then covers
 * the small eggs of the pool and the switcher for addition objects. The states run from WaitForBuy
 * over HasBought and Incubating to IncubatingFinish, and FinishIncubate then returns a spawner of
 * the same type, addition and id. Incubation compares the start time with the test clock now_:
 * Advance moves the clock, and the next Frame lets the egg notice. Ids come from a counter in
 * EggFactory that is saved, while small eggs have no id and return to a pool for their type and
 * addition.
 */
#include "EggTestSupport.h"

#include "core/save/SaveJson.h"
#include "economy/egg/AdditionGameObjectSwitcher.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/BuffManager.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "platform/engine/Physics/Collider.h"

using namespace eggtest;
using namespace GameLogic::Egg;
using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;
using State = Egg::EnumEggState;

namespace {

class Eggs : public EggWorld {
protected:
    // An id of -1 asks the factory for the next free one. No frame is run here, so a test that
    // needs the panel's colours or a state change has to call Frame itself.
    static Egg* Make(EnumEggType type = EnumEggType::TestEgg, EnumAddition addition = EnumAddition::None,
                     int id = -1) {
        return EggFactory::CreateEgg(type, addition, id);
    }
    static void AddBuff(const std::string& config) {
        GameLogic::BuffManager::inst().AddGlobalBuff(GameLogic::BuffFactory::inst().CreateBuffByConfig(config));
    }
    // Looks at the object's own switch and not at its parents; a missing component counts as
    // hidden.
    static bool Shown(Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
};

TEST_F(Eggs, IdsComeFromTheCounterUnlessGiven) {
    auto& factory = EggFactory::inst();
    // Cleared before each step so that the later checks show which calls mark the counter for
    // saving.
    factory.SetIsDirty(false);
    Egg* first = Make();
    Egg* second = Make();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->EggId(), 0);
    EXPECT_EQ(second->EggId(), 1);
    EXPECT_TRUE(factory.IsDirty());
    EXPECT_TRUE(Logged(LogLevel::Debug, "创建蛋: TestEgg TestEgg None 1"));

    factory.SetIsDirty(false);
    Egg* kept = Make(EnumEggType::TestEgg, EnumAddition::Gold, 41);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->EggId(), 41);
    // A given id, such as one from a save, leaves the counter at 2 and has nothing to save. Taking
    // a number for it would leave a gap with each loaded egg.
    EXPECT_EQ(factory.NextEggId(), 2);
    EXPECT_FALSE(factory.IsDirty());
    // Returns the current number and then moves on: 2, then 3.
    EXPECT_EQ(factory.GetEggId(), 2);
    EXPECT_EQ(factory.GetEggId(), 3);
    EXPECT_TRUE(factory.IsDirty());
}

TEST_F(Eggs, ANewEggCarriesItsRowAndIsOnSale) {
    Egg* egg = Make(EnumEggType::TestEgg, EnumAddition::Gold);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->gameObject()->name(), "Egg(Clone)");
    EXPECT_EQ(egg->Type(), EnumEggType::TestEgg);
    EXPECT_EQ(egg->Addition(), EnumAddition::Gold);
    EXPECT_EQ(egg->Name(), "Gold TestEgg");
    EXPECT_EQ(egg->Quality(), EnumQuality::Rare);
    EXPECT_EQ(egg->Price(), BigInteger(1234));
    EXPECT_EQ(egg->SellPrice(), BigInteger(80));
    EXPECT_EQ(egg->IncubationTime(), TimeSpan::FromSeconds(60));
    EXPECT_EQ(egg->State(), State::WaitForBuy);

    EggInfoPanel* panel = egg->InfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->NameText()->text, "Gold TestEgg");
    // Prices from a thousand up are shortened, 1234 to 1.23K; only the text is, the price keeps
    // its full value.
    EXPECT_EQ(panel->PriceText()->text, "$1.23K");
    EXPECT_EQ(panel->QualityText()->text, "Rare");
    EXPECT_TRUE(Shown(panel->QualityText()));
    EXPECT_EQ(panel->AdditionSprite()->sprite, "Sprites/Addition/Gold");
    EXPECT_TRUE(Shown(panel->AdditionSprite()));

    // On the next frame the panel colours its texts; a missing gradient is only a warning.
    Frame();
    EXPECT_NE(panel->NameText()->colorGradientPreset.get(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "TMP_Price color is null for EggInfoPanel"));
}

TEST_F(Eggs, QualityNoneHidesTheQualityAndNoAdditionHidesTheBadge) {
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    EggInfoPanel* panel = egg->InfoPanel();
    // Fills the panel directly, without going through the egg, so that a quality of None can be
    // shown although the egg's row has another. 999 is the largest whole price still written in
    // full.
    panel->SetEggInfo("x", EnumQuality::None, EnumAddition::None, BigInteger(999));
    EXPECT_FALSE(Shown(panel->QualityText()));
    EXPECT_FALSE(Shown(panel->AdditionSprite()));
    EXPECT_EQ(panel->PriceText()->text, "$999");
}

TEST_F(Eggs, CreationFailures) {
    struct Case {
        const char* name;
        EnumEggType type;
        const char* error;
    };
    const Case cases[] = {
        {"no template", EnumEggType::Drumbleknock, "未找到 Drumbleknock 蛋的预制体"},
        {"template without a table row", EnumEggType::Flushmonger, "No egg table row for Flushmonger None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must find its own error, not one left by the case before.
        ClearLog();
        EXPECT_EQ(Make(c.type), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, c.error));
    }
    Frame();
    // Nothing half-made is left behind and no id was used up.
    EXPECT_EQ(Object::FindObjectOfType<Egg>(true), nullptr);
    // The number is taken only once the egg is certain to be made, so a failed creation leaves no
    // hole in the ids.
    EXPECT_EQ(EggFactory::inst().NextEggId(), 0);
}

TEST_F(Eggs, AnEggWithoutAPanelStillHasItsPriceAndTime) {
    Egg* egg = Make(EnumEggType::Wimblewomp);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->InfoPanel(), nullptr);
    EXPECT_EQ(egg->Price(), BigInteger(20));
    EXPECT_EQ(egg->IncubationTime(), TimeSpan::FromSeconds(20));
    egg->StartIncubate();
    // 19 of the 20 s leave the egg incubating, and one more finishes it. Each of these frames also
    // goes through the progress update with no panel to write to.
    Advance(19);
    Frame();
    EXPECT_EQ(egg->State(), State::Incubating);
    Advance(1);
    Frame();
    EXPECT_EQ(egg->State(), State::IncubatingFinish);
}

TEST_F(Eggs, StatesShowPriceOrTime) {
    struct Case {
        State state;
        bool price;
        bool time;
    };
    // The time text and the bar show together, and remain once the incubation is finished. A
    // bought egg that is not on a bench shows neither price nor time.
    const Case cases[] = {
        {State::WaitForBuy, true, false},
        {State::HasBought, false, false},
        {State::Incubating, false, true},
        {State::IncubatingFinish, false, true},
    };
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    EggInfoPanel* panel = egg->InfoPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.state));
        // No frame is run between the change and the checks, so SetState itself has to switch the
        // panel.
        egg->SetState(c.state);
        EXPECT_EQ(egg->State(), c.state);
        EXPECT_EQ(Shown(panel->PriceText()), c.price);
        EXPECT_EQ(Shown(panel->IncubationTimeText()), c.time);
        EXPECT_EQ(Shown(panel->Bar()), c.time);
    }
}

TEST_F(Eggs, IncubationRunsOnTheWallClock) {
    struct Case {
        const char* name;
        double elapsed;
        State state;
        float ratio;
        const char* text;
    };
    // The egg takes 90 s. After 30.5 s, 59.5 s are left, and the fraction is cut off, not rounded,
    // which gives 00:59. The last second still counts as incubating; at exactly 90 s it is
    // finished, and any later time keeps a full bar and 00:00.
    const Case cases[] = {
        {"just started", 0, State::Incubating, 0.f, "01:30"},
        {"partway, seconds truncated", 30.5, State::Incubating, 30.5f / 90.f, "00:59"},
        {"one second short", 89, State::Incubating, 89.f / 90.f, "00:01"},
        {"exactly the time", 90, State::IncubatingFinish, 1.f, "00:00"},
        {"long past", 100000, State::IncubatingFinish, 1.f, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Egg* egg = Make();
        ASSERT_NE(egg, nullptr);
        egg->SetState(State::HasBought);
        egg->StartIncubate();
        // The egg reads the test clock, which is what lets a case cover 100000 s without waiting.
        EXPECT_EQ(egg->StartIncubationUtcTime(), now_);
        const DateTime started = now_;
        Advance(c.elapsed);
        // Game time plays no part: a frame of any length sees the clock.
        Frame(0.001f);
        EXPECT_EQ(egg->State(), c.state);
        EXPECT_FLOAT_EQ(egg->InfoPanel()->Bar()->Ratio(), c.ratio);
        EXPECT_EQ(egg->InfoPanel()->IncubationTimeText()->text, c.text);
        // Puts the clock back so that the cases start at the same moment and do not add up.
        now_ = started;
        Object::Destroy(egg->gameObject());
        Frame();
    }
}

TEST_F(Eggs, TakenOffTheBenchItStopsAndRestartsFromZero) {
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    egg->StartIncubate();
    Advance(80);
    egg->StopIncubate();
    Advance(20);
    Frame();
    // 100 s have passed since the start, more than the 90 s needed, but a stopped egg must not
    // finish.
    EXPECT_EQ(egg->State(), State::HasBought);
    egg->StartIncubate();
    Advance(80);
    Frame();
    // The 80 s from before the stop are lost. Had they been kept, 80 + 80 would be past the 90 s
    // and the egg would be finished here.
    EXPECT_EQ(egg->State(), State::Incubating);
}

TEST_F(Eggs, TimeTextShowsMinutesAndSeconds) {
    struct Case {
        float current, total;
        float ratio;
        const char* text;
    };
    // The text shows total minus current: 247 s are 4 min 7 s. 3907 s are 1 h 5 min 7 s, of which
    // only 05:07 appears.
    const Case cases[] = {
        {0, 90, 0.f, "01:30"},
        {1, 1, 1.f, "00:00"},
        {0, 247, 0.f, "04:07"},
        {0, 3907, 0.f, "05:07"}, // hours are not shown
        {5, 4, 1.f, "00:00"},    // past the end: full bar, nothing left
    };
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    EggInfoPanel* panel = egg->InfoPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel->SetIncubationTime(c.current, c.total);
        EXPECT_EQ(panel->IncubationTimeText()->text, c.text);
        // A ratio of 1 or more is compared as 1, so 5 of 4 s passes as a full bar even if the bar
        // reports 1.25.
        EXPECT_EQ(panel->Bar()->Ratio() >= 1.f ? 1.f : panel->Bar()->Ratio(), c.ratio);
    }
}

TEST_F(Eggs, BuffsChangePriceAndIncubationAtOnce) {
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    egg->StartIncubate();
    Advance(30);
    Frame();
    ASSERT_EQ(egg->State(), State::Incubating);

    AddBuff("MulEggShopPriceBuff,2");
    EXPECT_EQ(egg->Price(), BigInteger(96));
    // The text changes without a frame in between: the buff itself makes the egg refresh its
    // panel.
    EXPECT_EQ(egg->InfoPanel()->PriceText()->text, "$96");
    EXPECT_EQ(egg->SellPrice(), BigInteger(24));

    // 90 s cut to 27 s: the 30 s already elapsed are enough.
    AddBuff("MulIncubationTimeBuff,0.3");
    // The expected value is worked out in float like the buff's factor, because 90 * 0.3 in double
    // could differ in the last digits and the time spans are compared exactly.
    EXPECT_EQ(egg->IncubationTime(), TimeSpan::FromSeconds(static_cast<float>(90 * 0.3f)));
    // The buff shortens the time at once, but the state only changes when a frame compares it with
    // the elapsed 30 s.
    Frame();
    EXPECT_EQ(egg->State(), State::IncubatingFinish);

    // A cut below the floor gives 0.1 s.
    AddBuff("AddIncubationTimeBuff,-1000");
    // The earlier buff still applies. In whichever order the two are combined the result is far
    // below zero, so the floor decides.
    EXPECT_EQ(egg->IncubationTime(), TimeSpan::FromSeconds(0.1f));
}

TEST_F(Eggs, SaveRecordRoundTripsAndHatchesOffline) {
    Egg* egg = Make(EnumEggType::TestEgg, EnumAddition::Gold);
    ASSERT_NE(egg, nullptr);
    egg->SetState(State::HasBought);
    egg->StartIncubate();
    const std::string text = SaveJson::ToText(*egg->GetSaveData());
    // State 2 is Incubating and the start is stored as UTC with a trailing Z. These names and
    // numbers are the stored format, so a reordered enum would change the meaning of existing
    // records.
    EXPECT_EQ(text, R"({"Id":0,"Type":1,"Addition":1,"State":2,"IsForcedToFinishIncubate":false,)"
                    R"("StartIncubationUtcTime":"2026-12-30T08:00:00Z","StartIncubationHeartTime":0})");
    // Gone at once, without a frame, so that only the restored egg exists from here on.
    Object::DestroyImmediate(egg->gameObject());

    // The game was closed for longer than the incubation.
    Advance(61);
    Egg::SaveData record;
    SaveJson::FromText(text, record);
    // Passing the stored id 0 makes the egg the same one again and leaves the counter at 1.
    Egg* restored = Make(record.Type, record.Addition, record.Id);
    ASSERT_NE(restored, nullptr);
    restored->SetSaveData(record);
    // Loading restores the stored state as it was. The 61 s that have passed, against the 60 s
    // needed, are only noticed in the next frame.
    EXPECT_EQ(restored->State(), State::Incubating);
    EXPECT_EQ(EggFactory::inst().NextEggId(), 1);
    Frame();
    EXPECT_EQ(restored->State(), State::IncubatingFinish);
    EXPECT_FLOAT_EQ(restored->InfoPanel()->Bar()->Ratio(), 1.f);

    // Still gold, and so is what hatches from it, under the same id.
    EggSpawner* spawner = restored->FinishIncubate();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Type(), EnumEggType::TestEgg);
    EXPECT_EQ(spawner->Addition(), EnumAddition::Gold);
    EXPECT_EQ(spawner->EggId(), 0);
    // FinishIncubate warns when it is called too early; a properly finished egg must hatch without
    // that message.
    EXPECT_FALSE(Logged(LogLevel::Warning, "蛋尚未孵化完成"));
}

TEST_F(Eggs, SkippingTheWaitSurvivesASaveAndReload) {
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    egg->StartIncubate();
    // Sets a flag and moves the start to the earliest possible time, so that the elapsed time
    // exceeds whatever incubation the egg has.
    egg->RemoveIncubateTime();
    EXPECT_TRUE(egg->IsForcedToFinishIncubate());
    const std::string text = SaveJson::ToText(*egg->GetSaveData());
    // Both fields have to reach the record, and the earliest time is written without the Z that a
    // real UTC start has.
    EXPECT_NE(text.find(R"("IsForcedToFinishIncubate":true,"StartIncubationUtcTime":"0001-01-01T00:00:00")"),
              std::string::npos)
        << text;
    Object::DestroyImmediate(egg->gameObject());

    Egg::SaveData record;
    SaveJson::FromText(text, record);
    Egg* restored = Make(record.Type, record.Addition, record.Id);
    ASSERT_NE(restored, nullptr);
    restored->SetSaveData(record);
    // The clock has not moved since the start, so the egg can only finish here because of what the
    // record carried.
    Frame();
    EXPECT_EQ(restored->State(), State::IncubatingFinish);
    EXPECT_TRUE(restored->IsForcedToFinishIncubate());
}

TEST_F(Eggs, HatchingEarlyWarnsAndHatches) {
    Egg* egg = Make(EnumEggType::TestEgg, EnumAddition::None, 5);
    ASSERT_NE(egg, nullptr);
    egg->StartIncubate();
    // No time has passed since the start. The egg is set to finished and hatches all the same,
    // with the warning as the only sign; a caller that wants to forbid early hatching has to check
    // the state first.
    EggSpawner* spawner = egg->FinishIncubate();
    EXPECT_TRUE(Logged(LogLevel::Warning, "蛋尚未孵化完成"));
    EXPECT_EQ(egg->State(), State::IncubatingFinish);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->EggId(), 5);
    // The egg's object is left to the caller.
    Frame();
    // The egg is still in the scene a frame later, under the same id as the new spawner, so the
    // caller has to destroy it.
    EXPECT_NE(Object::FindObjectOfType<Egg>(), nullptr);
}

TEST_F(Eggs, SaveDataClearResetsEveryField) {
    Egg::SaveData data;
    // Every field gets a value other than its default first; otherwise a field that Clear forgot
    // would go unnoticed.
    SaveJson::FromText(R"({"Id":3,"Type":2,"Addition":1,"State":3,"IsForcedToFinishIncubate":true,)"
                       R"("StartIncubationUtcTime":"2026-01-01T00:00:00Z","StartIncubationHeartTime":9})",
                       data);
    data.Clear();
    EXPECT_EQ(SaveJson::ToText(data), R"({"Id":-1,"Type":0,"Addition":0,"State":0,"IsForcedToFinishIncubate":false,)"
                                      R"("StartIncubationUtcTime":"0001-01-01T00:00:00","StartIncubationHeartTime":0})");
}

TEST_F(Eggs, FactoryCounterIsSavedAndRestored) {
    RunEarlierSession([] {
        for (int i = 0; i < 3; ++i)
            if (EggFactory::CreateEgg(EnumEggType::TestEgg, EnumAddition::None, -1) == nullptr) return 1;
        return 0;
    });
    // Three eggs used up 0, 1 and 2, and the record holds the next free number. Without it a new
    // session would give out ids that saved eggs already have.
    EXPECT_EQ(Record("EggFactory"), R"({"eggId":3,"FileName":"EggFactory"})");
    Egg* egg = Make();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->EggId(), 3);
}

TEST_F(Eggs, IconAndTemplatePaths) {
    struct Case {
        EnumEggType type;
        EnumAddition addition;
        const char* icon;
        const char* spawnerIcon;
    };
    // An addition of None adds nothing to the name, while another is appended after an underscore.
    // The asset files have to be named the same way.
    const Case cases[] = {
        {EnumEggType::TestEgg, EnumAddition::None, "Sprites/Egg/TestEgg", "Sprites/EggSpawner/TestEgg"},
        {EnumEggType::TestEgg, EnumAddition::Gold, "Sprites/Egg/TestEgg_Gold", "Sprites/EggSpawner/TestEgg_Gold"},
        {EnumEggType::Chirpberry, EnumAddition::None, "Sprites/Egg/Chirpberry", "Sprites/EggSpawner/Chirpberry"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EggFactory::GetEggIconUrl(c.type, c.addition), c.icon);
        EXPECT_EQ(EggSpawnerFactory::GetEggSpawnerIconUrl(c.type, c.addition), c.spawnerIcon);
    }
    EXPECT_EQ(EggKindPath(EggFactory::SPAWN_EGG_PREFAB_PATH, EnumEggType::Ringmoo, EnumAddition::Gold),
              "Prefabs/SpawnEggs/Ringmoo_Gold");
}

// ---- small eggs ----

TEST_F(Eggs, SmallEggComesBackCleanFromThePool) {
    // The last argument tells whether the egg comes from a spawner at its top level, in which case
    // its scale is kept.
    SpawnEgg* egg = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::None, BigInteger(7), false);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Type(), EnumEggType::TestEgg);
    EXPECT_EQ(egg->Price(), BigInteger(7));
    EXPECT_TRUE(egg->gameObject()->activeSelf());

    // What the belt and a box may do to it.
    auto* body = egg->GetComponent<Rigidbody>();
    auto* collider = egg->GetComponent<Collider>();
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition(Vector3(5.f, 0.f, 0.f));
    // With the box at x = 5 the egg ends up at (6, 1, 1). Position and parent both have to be
    // undone, or the egg would stay tied to the box and go with it.
    egg->transform()->SetParent(box->transform());
    egg->transform()->SetLocalPosition(Vector3(1.f, 1.f, 1.f));
    body->velocity = Vector3(3.f);
    body->angularVelocity = Vector3(2.f);
    body->constraints = RigidbodyConstraints::FreezeAll;
    collider->SetEnabled(false);

    EggFactory::RecycleSpawnEgg(egg);
    EXPECT_FALSE(egg->gameObject()->activeSelf());
    EXPECT_EQ(egg->transform()->parent(), nullptr);
    EXPECT_EQ(egg->transform()->position(), Vector3(0.f));
    // The price is wiped on return, so an idle egg cannot be sold for its old value.
    EXPECT_EQ(egg->Price(), BigInteger(0));
    EXPECT_EQ(EggFactory::GetOrCreateSpawnEggPool(EnumEggType::TestEgg, EnumAddition::None).CountInactive(), 1);

    SpawnEgg* again = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::None, BigInteger(9), false);
    // Stops the test if another object was handed out, since body and collider belong to the first
    // one.
    ASSERT_EQ(again, egg);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    // Speed, spin, constraints and collider are checked only after the egg is taken out again:
    // what counts is that the next user gets it clean, at whichever end the reset happens.
    EXPECT_EQ(body->velocity, Vector3(0.f));
    EXPECT_EQ(body->angularVelocity, Vector3(0.f));
    EXPECT_EQ(body->constraints, RigidbodyConstraints::None);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(again->Price(), BigInteger(9));
}

TEST_F(Eggs, PoolsAreKeptPerKindAndRecycleIsSafe) {
    SpawnEgg* plain = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::None, BigInteger(1), false);
    SpawnEgg* gold = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::Gold, BigInteger(2), false);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(gold, nullptr);
    EggFactory::RecycleSpawnEgg(gold);
    // Type and addition together choose the pool; with the type alone, a plain egg could come back
    // as a gold one.
    EXPECT_EQ(EggFactory::GetOrCreateSpawnEggPool(EnumEggType::TestEgg, EnumAddition::Gold).CountInactive(), 1);
    EXPECT_EQ(EggFactory::GetOrCreateSpawnEggPool(EnumEggType::TestEgg, EnumAddition::None).CountInactive(), 0);

    // A second give-back is refused with an error, and the egg is idle once.
    EggFactory::RecycleSpawnEgg(gold);
    EXPECT_TRUE(Logged(LogLevel::Error, "RecycleSpawnEgg"));
    // Listed twice, the egg would later be given to two users at once.
    EXPECT_EQ(EggFactory::GetOrCreateSpawnEggPool(EnumEggType::TestEgg, EnumAddition::Gold).CountInactive(), 1);
    EggFactory::RecycleSpawnEgg(nullptr);

    // An idle egg that went with its scene is passed over.
    Object::DestroyImmediate(gold->gameObject());
    // The pool still lists the destroyed egg. It has to notice that the object is dead and make a
    // new one, not hand out a dangling pointer.
    SpawnEgg* fresh = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::Gold, BigInteger(3), false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Price(), BigInteger(3));

    // The farm's eggs are destroyed, not pooled.
    const ObjectId plainId = plain->GetInstanceID();
    EggFactory::RecycleSpawnEggForFarm(plain);
    Frame();
    EXPECT_FALSE(Object::IsAlive(plainId));
    EXPECT_EQ(EggFactory::GetOrCreateSpawnEggPool(EnumEggType::TestEgg, EnumAddition::None).CountInactive(), 0);
    EggFactory::RecycleSpawnEggForFarm(nullptr);

    ClearLog();
    // This kind has a template for the big egg but none for the small one, so the pool has nothing
    // to copy and gives null.
    EXPECT_EQ(EggFactory::GetSpawnEgg(EnumEggType::Wimblewomp, EnumAddition::None, BigInteger(1), false), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "未找到 Wimblewomp 蛋的预制体"));
}

TEST_F(Eggs, OnlyAMaxLevelSpawnersEggsKeepTheirScale) {
    SpawnEgg* egg = EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::None, BigInteger(1), false);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->InitialScale(), Vector3(0.5f));
    // The same egg goes round twice: taken for a top-level spawner it keeps the scale of 2,
    // otherwise it returns to the 0.5 it was made with.
    for (bool maxLevel : {true, false}) {
        egg->transform()->SetLocalScale(Vector3(2.f));
        EggFactory::RecycleSpawnEgg(egg);
        ASSERT_EQ(EggFactory::GetSpawnEgg(EnumEggType::TestEgg, EnumAddition::None, BigInteger(1), maxLevel), egg);
        EXPECT_EQ(egg->transform()->localScale(), maxLevel ? Vector3(2.f) : Vector3(0.5f));
    }
}

// ---- the switcher ----

TEST_F(Eggs, SwitcherShowsOneGroupPerAddition) {
    GameObject* root = GameObject::Create("Trim");
    auto* switcher = root->AddComponent<AdditionGameObjectSwitcher>();
    GameObject* plain = GameObject::Create("Plain");
    GameObject* gold = GameObject::Create("Gold");
    // Each entry pairs an addition with the list of objects to show for it; the groups are filled
    // in directly here, without a prefab.
    switcher->_lstAdditionObjectsPairs = {{EnumAddition::None, {plain}}, {EnumAddition::Gold, {gold}}};

    switcher->Switch(EnumAddition::Gold, false);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(gold->activeSelf());
    EXPECT_EQ(switcher->CurrentKey(), EnumAddition::Gold);

    // The current key again changes nothing unless forced.
    gold->SetActive(false);
    switcher->Switch(EnumAddition::Gold, false);
    EXPECT_FALSE(gold->activeSelf());
    // Forcing is needed when the objects may have been changed from outside, because the switcher
    // compares keys and does not look at the objects.
    switcher->Switch(EnumAddition::Gold, true);
    EXPECT_TRUE(gold->activeSelf());

    // An addition without a group hides every group and forgets the key.
    switcher->_lstAdditionObjectsPairs.pop_back();
    switcher->Switch(EnumAddition::Gold, true);
    EXPECT_TRUE(Logged(LogLevel::Warning, "AdditionGameObjectSwitcher: Gold not found"));
    // None is both an addition of its own and the value for nothing chosen. So the key is None
    // here although the plain group stays hidden.
    EXPECT_EQ(switcher->CurrentKey(), EnumAddition::None);
    EXPECT_FALSE(plain->activeSelf());

    // With no gold group in the list there is nothing to show, and the key must not claim
    // otherwise.
    switcher->ShowOrHide(EnumAddition::Gold, true);
    EXPECT_EQ(switcher->CurrentKey(), EnumAddition::None);
    switcher->_lstAdditionObjectsPairs.push_back({EnumAddition::Gold, {gold}});
    // Hidden by hand, so that the check below can only pass if ShowOrHide turns it on.
    gold->SetActive(false);
    switcher->ShowOrHide(EnumAddition::Gold, true);
    EXPECT_TRUE(gold->activeSelf());
    // Showing a group this way also makes it the current key, so a later unforced Switch to Gold
    // would find it already chosen.
    EXPECT_EQ(switcher->CurrentKey(), EnumAddition::Gold);
}

} // namespace

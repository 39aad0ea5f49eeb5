/*
 * Checks the feature flags from setting them to showing them: unlocking and locking, the events
 * raised, the mark for saving, the console command, the save record and a component that swaps
 * objects by state. The Features fixture subscribes a recording listener to each of the two
 * events, and most cases compare those records with the log and with the manager's answers.
 * Switcher builds on it with a small prefab written to disk, so that the component is loaded and
 * wired as an asset. State in the manager carries over from step to step within a case, so the
 * order of the table rows matters.
 */
#include "EconomyTestSupport.h"

#include "core/runtime/CommandManager.h"
#include "economy/features/FeatureManager.h"
#include "economy/features/FeatureStateGameObjectSwitcher.h"
#include "economy/events/MsgType.h"

#include <fstream>
#include <vector>

using namespace econtest;
using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MsgType;

namespace {

class Features : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        MsgType::ON_FEATURE_UNLOCKED += unlockedListener_;
        MsgType::ON_FEATURE_LOCKED += lockedListener_;
    }
    // The listeners capture this fixture, while the slots outlive it, so they have to be
    // unsubscribed before the fixture is destroyed.
    void TearDown() override {
        MsgType::ON_FEATURE_UNLOCKED -= unlockedListener_;
        MsgType::ON_FEATURE_LOCKED -= lockedListener_;
        EconomyFixture::TearDown();
    }

    std::vector<FeatureEnum> unlocked_, locked_;
    // Declared after the two vectors, so the lists these lambdas write to are built first and
    // destroyed last.
    Action<FeatureEnum> unlockedListener_{[this](FeatureEnum f) { unlocked_.push_back(f); }};
    Action<FeatureEnum> lockedListener_{[this](FeatureEnum f) { locked_.push_back(f); }};
};

// A value without an enumerator; warnings and the save record show it as its number.
constexpr auto Bench12 = static_cast<FeatureEnum>(2012);

TEST_F(Features, UnlockAndLockRaiseOnceAndRefuseRepeats) {
    auto& fm = FeatureManager::inst();
    // None reads as unlocked with nothing set, yet the last row of the table shows that unlocking
    // it is still accepted and raises the event.
    EXPECT_TRUE(fm.IsFeatureUnlocked(FeatureEnum::None));
    EXPECT_FALSE(fm.IsFeatureUnlocked(FeatureEnum::Workbench_3));
    EXPECT_FALSE(fm.IsDirty());
    ClearLog();

    struct Step {
        const char* name;
        bool unlock;  // else lock
        FeatureEnum feature;
        bool raises;
        const char* warning; // when refused
        bool unlockedAfter;
    };
    // The rows run in sequence on one manager, and each relies on what the earlier ones left.
    // "second unlock" is refused because "first unlock" succeeded, and "lock again" needs the lock
    // just before it. Locking a feature that was never unlocked is refused with the same warning
    // as locking it twice.
    const Step steps[] = {
        {"first unlock", true, FeatureEnum::Workbench_3, true, nullptr, true},
        {"second unlock", true, FeatureEnum::Workbench_3, false, "Feature already unlocked: Workbench_3", true},
        {"unnamed value", true, Bench12, true, nullptr, true},
        {"unnamed repeat", true, Bench12, false, "Feature already unlocked: 2012", true},
        {"lock never unlocked", false, FeatureEnum::Bag, false, "Feature already locked: Bag", false},
        {"lock unlocked", false, FeatureEnum::Workbench_3, true, nullptr, false},
        {"lock again", false, FeatureEnum::Workbench_3, false, "Feature already locked: Workbench_3", false},
        {"unlock after lock", true, FeatureEnum::Workbench_3, true, nullptr, true},
        {"None like any other", true, FeatureEnum::None, true, nullptr, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        unlocked_.clear();
        locked_.clear();
        ClearLog();
        // Clears the mark left by the previous row, so that the check below shows whether this
        // step alone set it.
        fm.SetIsDirty(false);
        if (s.unlock) fm.UnlockFeature(s.feature);
        else fm.LockFeature(s.feature);
        const auto& raised = s.unlock ? unlocked_ : locked_;
        EXPECT_EQ(raised, s.raises ? std::vector{s.feature} : std::vector<FeatureEnum>{});
        // The opposite event must stay silent, whether the step was accepted or refused.
        EXPECT_TRUE((s.unlock ? locked_ : unlocked_).empty());
        EXPECT_EQ(fm.IsDirty(), s.raises);
        // Compares the full list of warnings, so an unexpected extra one fails the row as well.
        EXPECT_EQ(Lines(LogLevel::Warning), s.warning ? std::vector<std::string>{s.warning} : std::vector<std::string>{});
        EXPECT_EQ(fm.IsFeatureUnlocked(s.feature), s.unlockedAfter);
    }
}

TEST_F(Features, TheChangeIsMarkedForSavingBeforeListenersHearIt) {
    auto& fm = FeatureManager::inst();
    std::vector<bool> dirtyWhenHeard;
    Action<FeatureEnum> throwing([&](FeatureEnum) {
        // Reads the mark from inside the raise and then throws. Had the manager set the mark after
        // raising, the exception would have skipped it and the change would not be saved.
        dirtyWhenHeard.push_back(FeatureManager::inst().IsDirty());
        throw InvalidOperationException("listener failed");
    });
    MsgType::ON_FEATURE_UNLOCKED += throwing;
    MsgType::ON_FEATURE_LOCKED += throwing;

    EXPECT_THROW(fm.UnlockFeature(FeatureEnum::SaleOffice), InvalidOperationException);
    EXPECT_TRUE(fm.IsDirty());
    // Reset so that the lock has to set the mark by itself. The lock raises its event at all
    // because the unlock took effect in spite of the exception.
    fm.SetIsDirty(false);
    EXPECT_THROW(fm.LockFeature(FeatureEnum::SaleOffice), InvalidOperationException);
    EXPECT_TRUE(fm.IsDirty());
    EXPECT_EQ(dirtyWhenHeard, (std::vector<bool>{true, true}));

    // The action captures a local list by reference, so it must leave both slots before the case
    // returns.
    MsgType::ON_FEATURE_UNLOCKED -= throwing;
    MsgType::ON_FEATURE_LOCKED -= throwing;
}

TEST_F(Features, TheCommandUnlocksByNameOrNumber) {
    FeatureManager::inst();
    struct Case {
        const char* expression;
        std::vector<FeatureEnum> raised;
        const char* warning;
        const char* error;
    };
    // The rows share one manager: "Bag" unlocks the feature, and "4000,Task" then names the same
    // one by number, which gives the repeat warning. Unknown names and 0 end with no event,
    // warning or error, while an empty argument logs an error.
    const Case cases[] = {
        {"bag", {}, nullptr, nullptr},   // names match exactly
        {"xyz", {}, nullptr, nullptr},
        {"0", {}, nullptr, nullptr},     // None is not unlocked
        {"", {}, nullptr, "Invalid args for UnlockFeatureCommand"},
        {"Bag", {FeatureEnum::Bag}, nullptr, nullptr},
        {"4000,Task", {}, "Feature already unlocked: Bag", nullptr}, // later arguments are ignored
        {"2012", {Bench12}, nullptr, nullptr},
        {"Homeland_Farm_2", {FeatureEnum::Homeland_Farm_2}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        unlocked_.clear();
        ClearLog();
        CommandManager::inst().ExecuteCommand("FeatureManager.UnlockFeature", c.expression);
        EXPECT_EQ(unlocked_, c.raised);
        EXPECT_EQ(Lines(LogLevel::Warning), c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_EQ(Lines(LogLevel::Error), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
    // Task appeared as the second argument of "4000,Task" and must not have been touched.
    EXPECT_FALSE(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Task));
}

TEST_F(Features, FlagsRoundTripThroughTheSaveFiles) {
    RunEarlierSession([] {
        auto& fm = FeatureManager::inst();
        fm.UnlockFeature(FeatureEnum::Workbench_0);
        fm.UnlockFeature(Bench12);
        fm.UnlockFeature(FeatureEnum::Bag);
        fm.LockFeature(FeatureEnum::Bag);
        // Yields 0 when the manager is still dirty, so the session ends with changes waiting to be
        // saved.
        return fm.IsDirty() ? 0 : 1;
    });
    // Keys are enumerator names, or the number where there is none, as with "2012". The locked Bag
    // stays in the record as false and is not dropped.
    EXPECT_EQ(Record("FeatureManager"),
              R"({"featureUnlocked":{"Workbench_0":true,"2012":true,"Bag":false},"FileName":"FeatureManager"})");

    auto& fm = FeatureManager::inst();
    // The listeners were subscribed in SetUp, so empty lists show that loading the flags raises no
    // events; it does not mark the manager for saving either.
    EXPECT_TRUE(unlocked_.empty() && locked_.empty());
    EXPECT_FALSE(fm.IsDirty());
    EXPECT_TRUE(fm.IsFeatureUnlocked(FeatureEnum::Workbench_0));
    EXPECT_TRUE(fm.IsFeatureUnlocked(Bench12));
    EXPECT_FALSE(fm.IsFeatureUnlocked(FeatureEnum::Bag));
    EXPECT_FALSE(fm.IsFeatureUnlocked(FeatureEnum::Workbench_1));

    // The lock is remembered as a lock: it can be unlocked again, not locked again.
    ClearLog();
    fm.LockFeature(FeatureEnum::Bag);
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{"Feature already locked: Bag"});
    fm.UnlockFeature(FeatureEnum::Bag);
    EXPECT_EQ(unlocked_, std::vector{FeatureEnum::Bag});
}

// ---- the switcher ----

class Switcher : public Features {
protected:
    void SetUp() override {
        Features::SetUp();
        // The root comes from the base fixture, so its SetUp has to run first. In the prefab below
        // the refs are object ids: 10 is Fence, 11 is Bench and 12 is Sign. Feature 2001 is the
        // one the case toggles as Workbench_1.
        assets_ = root_ / "assets";
        std::filesystem::create_directories(assets_ / "Prefabs");
        // The lock list has a hole; the unlock side is two objects.
        std::ofstream(assets_ / "Prefabs" / "Gate.json") << R"({
          "name": "Gate", "id": 1,
          "components": [{"type": "GameLogic::FeatureStateGameObjectSwitcher", "id": 2, "fields": {
            "_lockObjects": [{"ref": 10}, null],
            "_unlockObjects": [{"ref": 11}, {"ref": 12}],
            "_feature": 2001}}],
          "children": [{"name": "Fence", "id": 10}, {"name": "Bench", "id": 11}, {"name": "Sign", "id": 12}]
        })";
        Resources::SetRoot(assets_);
    }

    // Whether Fence, Bench and Sign are active.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        // Each child is looked up by name and dereferenced directly, so this works as long as the
        // three exist. After Bench is destroyed, the case reads Fence and Sign by themselves.
        for (const char* name : {"Fence", "Bench", "Sign"}) out.push_back(gate_->transform()->Find(name)->gameObject()->activeSelf());
        return out;
    }

    std::filesystem::path assets_;
    GameObject* gate_ = nullptr;
};

// The order is that of Shown(): Fence, Bench, Sign.
const std::vector<bool> kLockedSide{true, false, false};
const std::vector<bool> kUnlockedSide{false, true, true};

TEST_F(Switcher, ShowsTheSideOfItsFeature) {
    gate_ = Object::Instantiate(Resources::Load<GameObject>("Prefabs/Gate"));
    ASSERT_NE(gate_, nullptr);
    ASSERT_NE(gate_->GetComponent<GameLogic::FeatureStateGameObjectSwitcher>(), nullptr);
    // No event has been raised yet, so the switcher must have asked for the state itself when it
    // was created.
    EXPECT_EQ(Shown(), kLockedSide);

    auto& fm = FeatureManager::inst();
    fm.UnlockFeature(FeatureEnum::Workbench_0);
    EXPECT_EQ(Shown(), kLockedSide) << "another feature";
    fm.UnlockFeature(FeatureEnum::Workbench_1);
    EXPECT_EQ(Shown(), kUnlockedSide);
    fm.LockFeature(FeatureEnum::Workbench_1);
    EXPECT_EQ(Shown(), kLockedSide);

    // Disabled, it hears nothing; enabled again, it shows the current side.
    gate_->SetActive(false);
    fm.UnlockFeature(FeatureEnum::Workbench_1);
    // activeSelf is a child's own flag and does not depend on the inactive gate, so this shows
    // that the switcher left the children alone.
    EXPECT_EQ(Shown(), kLockedSide);
    gate_->SetActive(true);
    // The unlock event is not repeated, so the switcher has to read the current state when it is
    // enabled.
    EXPECT_EQ(Shown(), kUnlockedSide);

    // A destroyed element is skipped.
    Object::DestroyImmediate(gate_->transform()->Find("Bench")->gameObject());
    fm.LockFeature(FeatureEnum::Workbench_1);
    EXPECT_TRUE(gate_->transform()->Find("Fence")->gameObject()->activeSelf());
    // Sign comes after the destroyed Bench in the unlock list, so hiding it proves that the loop
    // went past the gap.
    EXPECT_FALSE(gate_->transform()->Find("Sign")->gameObject()->activeSelf());

    // Once destroyed, it is no longer a listener.
    const std::size_t before = MsgType::ON_FEATURE_UNLOCKED.Count();
    Object::DestroyImmediate(gate_);
    // Compared with the count before, because the fixture's own listener sits on this slot too.
    EXPECT_EQ(MsgType::ON_FEATURE_UNLOCKED.Count(), before - 1);
}

} // namespace

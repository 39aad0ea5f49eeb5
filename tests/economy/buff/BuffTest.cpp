/*
 * Checks how global buffs are made from text, applied to prices and times, and kept across
 * sessions. BuffFactory turns a design string (kind, value) or a save string (full kind, id,
 * value) into a buff and hands out ids; BuffManager owns the list, announces changes and applies
 * it to an info object, which then gives the final numbers. Manager and factory are shared
 * instances, so tests that add buffs to compute with take them away again. Loading happens in
 * Init, and loaded ids must push the factory's counter forward.
 */
#include "EconomyTestSupport.h"

#include "config/ConfigManager.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/BuffManager.h"
#include "economy/buff/Buffs.h"
#include "economy/events/MsgType.h"

#include <cfloat>
#include <memory>
#include <optional>
#include <vector>

using namespace econtest;
using namespace GameLogic::Buff;
using GameLogic::BuffFactory;
using GameLogic::BuffManager;
using GameLogic::MsgType;

namespace {

class Buffs : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The listener captures this, so TearDown has to detach it while the fixture still exists.
        MsgType::ON_GLOBAL_BUFF_CHANGED += listener_;
    }
    void TearDown() override {
        MsgType::ON_GLOBAL_BUFF_CHANGED -= listener_;
        EconomyFixture::TearDown();
    }

    // Adds the buffs made from these design strings, runs f, and takes them away again.
    template <class F>
    void WithBuffs(const std::vector<std::string>& configs, F f) {
        // Ids are noted before the buffs are moved into the manager, which owns them from then on;
        // removal then needs just the id.
        std::vector<int> ids;
        for (const std::string& config : configs) {
            auto buff = BuffFactory::inst().CreateBuffByConfig(config);
            ASSERT_NE(buff, nullptr) << config;
            ids.push_back(buff->Id());
            BuffManager::inst().AddGlobalBuff(std::move(buff));
        }
        f();
        // Each removal must succeed, or a leftover buff would change the next case's numbers.
        for (int id : ids) EXPECT_TRUE(BuffManager::inst().RemoveGlobalBuff(id));
    }

    // Reads the list through its save record, which shows kind, id and value of each buff in one
    // string.
    static std::vector<std::string> SavedBuffs() {
        auto record = BuffManager::inst().GetSaveData();
        return static_cast<BuffManager::SaveData&>(*record).lstGlobalBuffs;
    }
    static int SavedIdCounter() {
        auto record = BuffFactory::inst().GetSaveData();
        return static_cast<BuffFactory::SaveData&>(*record).idCounter;
    }

    // Counts announcements. It starts at 0 with each test, as gtest builds a new fixture object
    // for each.
    int changes_ = 0;
    Action<> listener_{[this] { ++changes_; }};
};

BigInteger Big(const char* digits) { return BigInteger::Parse(digits); }

TEST_F(Buffs, SpawnerPricesAndIntervals) {
    // Additions are summed first and products applied after, whatever the order in the list: (10 +
    // 10) * 1.5 * 2 = 60, where multiplying first would give 40. Prices drop their fraction, so 10
    // * 0.33 gives 3. Intervals work the same way, (3 + 1) * 0.5 = 2, and are raised to at least
    // 0.1, even with no buff at all.
    struct Case {
        const char* name;
        std::vector<std::string> buffs;
        BigInteger basePrice;
        float baseInterval;
        BigInteger price;
        float interval;
    };
    const Case cases[] = {
        {"no buffs", {}, 10, 2.f, 10, 2.f},
        {"no buffs, short interval", {}, 10, 0.05f, 10, 0.1f},
        {"sums before products", {"MulEggPriceBuff,1.5", "MulEggPriceBuff,2", "AddEggPriceBuff,10"}, 10, 1.f, 60, 1.f},
        {"any order", {"AddEggPriceBuff,10", "MulEggPriceBuff,2", "MulEggPriceBuff,1.5"}, 10, 1.f, 60, 1.f},
        {"fraction dropped", {"MulEggPriceBuff,0.33"}, 10, 1.f, 3, 1.f},
        {"interval floor", {"AddSpawnIntervalBuff,-0.5"}, 10, 0.5f, 10, 0.1f},
        {"interval", {"MulSpawnIntervalBuff,0.5", "AddSpawnIntervalBuff,1"}, 10, 3.f, 10, 2.f},
        {"egg kinds leave spawners alone",
         {"MulEggShopPriceBuff,5", "AddEggShopPriceBuff,7", "MulIncubationTimeBuff,0.5", "AddIncubationTimeBuff,9"},
         10, 3.f, 10, 3.f},
        {"a price beyond 64 bits", {"AddEggPriceBuff,1", "MulEggPriceBuff,2"}, Big("99999999999999999999999"), 1.f,
         BigInteger::FromDouble(2e23), 1.f},
        // Beyond the double range the product is computed exactly instead of overflowing.
        {"a price beyond doubles", {"MulEggPriceBuff,0.5"}, BigInteger::Pow(10, 400), 1.f,
         BigInteger::Pow(10, 400) / 2, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithBuffs(c.buffs, [&] {
            // Built inside the callback, anew for each case; CalculateGlobalBuffs feeds the
            // current list into it and the getters compute from that.
            EggSpawnerBuffInfo info(c.basePrice, c.baseInterval);
            BuffManager::inst().CalculateGlobalBuffs(info);
            EXPECT_EQ(info.GetEggPrice(), c.price);
            EXPECT_FLOAT_EQ(info.GetSpawnInterval(), c.interval);
        });
    }
}

TEST_F(Buffs, ShopPricesAndIncubationTimes) {
    // The same order as for spawners: (10 + 10) * 1.5 = 30 for the price and (30 + 10) * 0.5 = 20
    // for the time. 30 - 100 would be negative, so the time stops at its floor of 0.1 s. Spawner
    // kinds in the list must not leak into eggs.
    struct Case {
        const char* name;
        std::vector<std::string> buffs;
        BigInteger price;
        float seconds;
    };
    // Base: a price of 10 and 30 s of incubation.
    const Case cases[] = {
        {"no buffs", {}, 10, 30.f},
        {"shop price", {"MulEggShopPriceBuff,1.5", "AddEggShopPriceBuff,10"}, 30, 30.f},
        {"incubation", {"MulIncubationTimeBuff,0.5", "AddIncubationTimeBuff,10"}, 10, 20.f},
        {"incubation floor", {"AddIncubationTimeBuff,-100"}, 10, 0.1f},
        {"spawner kinds leave eggs alone", {"MulEggPriceBuff,5", "AddEggPriceBuff,7", "MulSpawnIntervalBuff,0.5"}, 10, 30.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithBuffs(c.buffs, [&] {
            EggBuffInfo info(10, 30.f);
            BuffManager::inst().CalculateGlobalBuffs(info);
            EXPECT_EQ(info.GetEggPrice(), c.price);
            EXPECT_FLOAT_EQ(info.GetIncubationSeconds(), c.seconds);
        });
    }
}

TEST_F(Buffs, TheListAnnouncesEveryChange) {
    auto& bm = BuffManager::inst();
    auto& factory = BuffFactory::inst();
    changes_ = 0;

    // Both buffs get the same id on purpose, so that lookup and removal have to choose between
    // them.
    auto first = factory.CreateBuff<MulEggPriceBuff>(7);
    first->value = 2.0;
    auto second = factory.CreateBuff<AddEggPriceBuff>(7);
    second->value = 5;
    bm.AddGlobalBuff(std::move(first));
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(bm.IsDirty());
    bm.AddGlobalBuff(std::move(second));
    EXPECT_EQ(changes_, 2);

    // Lookups find the first with the id; removal takes the last.
    EXPECT_NE(dynamic_cast<MulEggPriceBuff*>(bm.GetGlobalBuff(7)), nullptr);
    EXPECT_EQ(bm.GetGlobalBuff(8), nullptr);
    // Cleared so that the next checks can tell a failed removal, which leaves the list clean and
    // announces nothing, from a successful one.
    bm.SetIsDirty(false);
    EXPECT_FALSE(bm.RemoveGlobalBuff(8));
    EXPECT_EQ(changes_, 2);
    EXPECT_FALSE(bm.IsDirty());
    EXPECT_TRUE(bm.RemoveGlobalBuff(7));
    EXPECT_EQ(changes_, 3);
    EXPECT_TRUE(bm.IsDirty());
    // The multiplier was added first and is the one left, so it was the later buff that went.
    EXPECT_EQ(SavedBuffs(), std::vector<std::string>{"GameLogic.Buff.MulEggPriceBuff,7,2"});

    // A buff that could not be made is refused.
    bm.AddGlobalBuff(nullptr);
    // The count is unchanged: a null buff costs one error line and never reaches the list.
    EXPECT_EQ(changes_, 3);
    EXPECT_EQ(Count(LogLevel::Error, "AddGlobalBuff"), 1);
}

TEST_F(Buffs, BuffsFromDesignAndSaveStrings) {
    auto& factory = BuffFactory::inst();
    // Design strings name the kind alone and match its case exactly; save strings need the full
    // name with its namespace. A comma always ends a field, so "1,5" reads as 1 with an extra
    // field that is ignored. A value out of range for its type fails: 1e400 is beyond a double and
    // 1e39 beyond a float. An id such as 99999999999 does not fit a 32-bit int.
    struct Case {
        const char* text;
        bool isConfig;                    // else a save string
        std::optional<std::string> saved; // the buff's save string; none: no buff
        std::vector<std::string> errors;  // the start of each error line, in order
    };
    // Ids from design strings come from the counter, in order: the first case gets 0.
    const Case cases[] = {
        {"MulEggPriceBuff,1.5", true, "GameLogic.Buff.MulEggPriceBuff,0,1.5", {}},
        {"AddEggPriceBuff,123456789012345678901234567890", true,
         "GameLogic.Buff.AddEggPriceBuff,1,123456789012345678901234567890", {}},
        {"AddSpawnIntervalBuff,-0.5", true, "GameLogic.Buff.AddSpawnIntervalBuff,2,-0.5", {}},
        {"MulSpawnIntervalBuff, 0.95", true, "GameLogic.Buff.MulSpawnIntervalBuff,3,0.95", {}},
        {"AddEggShopPriceBuff,+12", true, "GameLogic.Buff.AddEggShopPriceBuff,4,12", {}},
        {"MulEggShopPriceBuff,2", true, "GameLogic.Buff.MulEggShopPriceBuff,5,2", {}},
        {"AddIncubationTimeBuff,1e-3", true, "GameLogic.Buff.AddIncubationTimeBuff,6,0.001", {}},
        {"MulIncubationTimeBuff,0.9,extra", true, "GameLogic.Buff.MulIncubationTimeBuff,7,0.9", {}},
        {"NoSuchBuff,1", true, std::nullopt, {"CreateBuff error: type is null", "CreateBuffByConfig error: "}},
        {"mulEggPriceBuff,1", true, std::nullopt, {"CreateBuff error: type is null", "CreateBuffByConfig error: "}},
        // Values that do not read make no buff (a multiplier of 0 would make every egg worthless).
        {"MulEggPriceBuff", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"MulEggPriceBuff,", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"MulEggPriceBuff,1,5", true, "GameLogic.Buff.MulEggPriceBuff,12,1", {}},
        {"MulEggPriceBuff,abc", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"MulEggPriceBuff,1e400", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"MulSpawnIntervalBuff,1e39", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"MulEggPriceBuff,nan", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"AddEggPriceBuff,1.5", true, std::nullopt, {"SetSaveData error: ", "CreateBuffByConfig error: "}},
        {"", true, std::nullopt, {"CreateBuff error: type is null", "CreateBuffByConfig error: "}},

        {"GameLogic.Buff.MulIncubationTimeBuff,42,0.9", false, "GameLogic.Buff.MulIncubationTimeBuff,42,0.9", {}},
        {"GameLogic.Buff.AddEggShopPriceBuff,-3,-40", false, "GameLogic.Buff.AddEggShopPriceBuff,-3,-40", {}},
        {"GameLogic.Buff.AddSpawnIntervalBuff,43,1e20", false, "GameLogic.Buff.AddSpawnIntervalBuff,43,1E+20", {}},
        {"GameLogic.Buff.Gone,3,1", false, std::nullopt,
         {"CreateBuff error: type is null", "CreateBuffBySaveData error: GameLogic.Buff.Gone,3,1"}},
        {"MulEggPriceBuff,3,1", false, std::nullopt,
         {"CreateBuff error: type is null", "CreateBuffBySaveData error: MulEggPriceBuff,3,1"}},
        {"GameLogic.Buff.MulEggPriceBuff", false, std::nullopt, {"CreateBuffBySaveData error: "}},
        {"GameLogic.Buff.MulEggPriceBuff,x,1", false, std::nullopt, {"CreateBuffBySaveData error: "}},
        {"GameLogic.Buff.MulEggPriceBuff,99999999999,1", false, std::nullopt, {"CreateBuffBySaveData error: "}},
        {"GameLogic.Buff.MulEggPriceBuff,3", false, std::nullopt, {"SetSaveData error: ", "CreateBuffBySaveData error: "}},
    };
    // What the counter should hold after each case. The nineteen design strings take it to 19, and
    // the saved ids 42 and 43 then lift it to 43 and 44.
    int expectedCounter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        auto buff = c.isConfig ? factory.CreateBuffByConfig(c.text) : factory.CreateBuffBySaveData(c.text);
        // This is why "MulEggPriceBuff,1,5" is saved with id 12: the four failed strings before it
        // used up 8 to 11.
        if (c.isConfig) ++expectedCounter; // taken even when the rest fails
        // An absent buff is compared as an empty optional, so one check covers both success and
        // refusal.
        EXPECT_EQ(buff ? std::optional(buff->GetSaveData()) : std::nullopt, c.saved);
        const auto errors = Lines(LogLevel::Error);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(errors.size(), c.errors.size());
        // A search backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
        // A loaded id at or above the counter moves it just past that id; a lower one, such as -3,
        // leaves it alone. Otherwise a new buff could be given an id already in use.
        if (buff && !c.isConfig && buff->Id() >= expectedCounter) expectedCounter = buff->Id() + 1;
        EXPECT_EQ(SavedIdCounter(), expectedCounter);
        if (buff) {
            // A buff's save string must be a fixed point: reading it and saving again gives the
            // same text, or values would drift with each session.
            auto again = factory.CreateBuffBySaveData(buff->GetSaveData());
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->GetSaveData(), buff->GetSaveData());
        }
    }
}

TEST_F(Buffs, AFailedReadKeepsOrDropsWhatWasRead) {
    // A failing value: big-number kinds drop id and value, the others keep what they read.
    auto price = BuffFactory::inst().CreateBuff<AddEggPriceBuff>(5);
    price->value = 77;
    // The value field is missing, so the read fails. Both fields are reset: the id becomes -1
    // although 9 was readable, and the old 77 is gone.
    EXPECT_FALSE(price->SetSaveData({"AddEggPriceBuff", "9"}));
    EXPECT_EQ(price->Id(), -1);
    EXPECT_EQ(price->value, BigInteger(0));

    auto mul = BuffFactory::inst().CreateBuff<MulEggPriceBuff>(5);
    mul->value = 1.5;
    EXPECT_FALSE(mul->SetSaveData({"MulEggPriceBuff", "9", "bad"}));
    // The new id 9 has been taken over before the value fails, while the value keeps its old 1.5.
    EXPECT_EQ(mul->Id(), 9);
    EXPECT_EQ(mul->value, 1.5);
    EXPECT_EQ(Count(LogLevel::Error, "SetSaveData error: "), 2);

    // By type value, with a new id or a given one.
    auto& factory = BuffFactory::inst();
    // AllocId uses up the id it returns, so the next buff gets one more than that.
    const int next = factory.AllocId() + 1;
    auto made = factory.CreateBuff(FindBuffKind("GameLogic.Buff.MulSpawnIntervalBuff"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id(), next);
    EXPECT_NE(dynamic_cast<MulSpawnIntervalBuff*>(made.get()), nullptr);
    // An id given by the caller is used as it is, without asking the counter.
    EXPECT_EQ(factory.CreateBuff(&typeid(AddIncubationTimeBuff), 3)->Id(), 3);
    // Forgets the two read errors above, so that the list compared below holds one line.
    ClearLog();
    EXPECT_EQ(factory.CreateBuff(nullptr, 1), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"CreateBuff error: type is null"});
    // A type that is no buff kind is refused in the same way as a null one.
    EXPECT_EQ(factory.CreateBuff(&typeid(int), 1), nullptr);
}

TEST_F(Buffs, EveryBuildingLevelOfTheShippedDesignMakesABuff) {
    // Counts the levels that name a buff, so that the test cannot pass on design data where
    // nothing was checked.
    int levels = 0;
    for (const auto* building : cfg::ConfigManager::inst().GetBuildingData()) {
        for (const auto& level : building->LstLevelData) {
            // A level may have no buff at all; an empty string would be refused as an unknown
            // kind.
            if (level.Buff.empty()) continue;
            ++levels;
            EXPECT_NE(BuffFactory::inst().CreateBuffByConfig(level.Buff), nullptr) << level.Buff;
        }
    }
    EXPECT_GT(levels, 0);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(Buffs, BuffsAreSavedAndRestoredAcrossARestart) {
    // The three buffs get ids 0, 1 and 2. Removing id 1 leaves a gap, which shows that ids are
    // kept on loading and not renumbered. The session reports 0 when the removal worked.
    RunEarlierSession([] {
        auto& bm = BuffManager::inst();
        bm.Init();
        for (const char* config : {"MulEggPriceBuff,1.5", "AddEggPriceBuff,10", "MulIncubationTimeBuff,0.5"})
            bm.AddGlobalBuff(BuffFactory::inst().CreateBuffByConfig(config));
        return bm.RemoveGlobalBuff(1) ? 0 : 1;
    });
    EXPECT_EQ(Record("BuffManager"),
              R"({"lstGlobalBuffs":["GameLogic.Buff.MulEggPriceBuff,0,1.5","GameLogic.Buff.MulIncubationTimeBuff,2,0.5"],)"
              R"("FileName":"BuffManager"})");
    // The counter stands at 3 although only two buffs remain, since a removed id is not given out
    // again.
    EXPECT_EQ(Record("BuffFactory"), R"({"idCounter":3,"FileName":"BuffFactory"})");

    // Before Init nothing is loaded; Init loads once and announces it.
    auto& bm = BuffManager::inst();
    EXPECT_EQ(bm.GetGlobalBuff(0), nullptr);
    bm.Init();
    // The second call must not load again: that would double the buffs and announce a second time.
    bm.Init();
    EXPECT_EQ(changes_, 1);
    // What was just read matches what is stored, so there is nothing to save yet.
    EXPECT_FALSE(bm.IsDirty());
    EXPECT_EQ(SavedBuffs(), (std::vector<std::string>{"GameLogic.Buff.MulEggPriceBuff,0,1.5",
                                                      "GameLogic.Buff.MulIncubationTimeBuff,2,0.5"}));
    EggSpawnerBuffInfo spawner(100, 1.f);
    bm.CalculateGlobalBuffs(spawner);
    // The restored buffs take part in calculations, not just in the list: 100 * 1.5 = 150, and
    // below 60 * 0.5 = 30.
    EXPECT_EQ(spawner.GetEggPrice(), 150);
    EggBuffInfo egg(100, 60.f);
    bm.CalculateGlobalBuffs(egg);
    EXPECT_FLOAT_EQ(egg.GetIncubationSeconds(), 30.f);
    // Numbering goes on where the earlier session stopped.
    EXPECT_EQ(BuffFactory::inst().AllocId(), 3);
}

TEST_F(Buffs, LoadingSkipsStringsThatMakeNoBuff) {
    BuffManager::SaveData saved;
    // The first string names an unknown kind and the last has a value that does not read; the good
    // one between them must still load.
    saved.lstGlobalBuffs = {"GameLogic.Buff.Gone,5,1", "GameLogic.Buff.MulEggPriceBuff,7,2", "GameLogic.Buff.MulEggPriceBuff,8,x"};
    ASSERT_TRUE(SaveManager::SaveData("BuffManager", saved));
    // The counter's own file is missing: loaded ids still are not handed out again.
    auto& bm = BuffManager::inst();
    bm.Init();
    // One announcement for the whole load, not one per string.
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(SavedBuffs(), std::vector<std::string>{"GameLogic.Buff.MulEggPriceBuff,7,2"});
    EXPECT_EQ(Count(LogLevel::Error, "CreateBuffBySaveData error: "), 2);
    // One past the loaded id 7. The refused string with id 8 does not move the counter.
    EXPECT_EQ(BuffFactory::inst().AllocId(), 8);
}

TEST_F(Buffs, ANewGameLoadsNothingAndAnnouncesNothing) {
    // There is no saved list, so Init has nothing to load and listeners hear nothing.
    BuffManager::inst().Init();
    EXPECT_EQ(changes_, 0);
    EXPECT_TRUE(SavedBuffs().empty());
}

} // namespace

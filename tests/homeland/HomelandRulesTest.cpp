// The homeland's rules that hold without a running game: the sale office's bonus draw and its
// pity counter, the road's coin burst and drop-in, the farm bar's figures and countdown, the
// clamping of saved farm records, and the built-look switcher.
#include "core/SaveTestSupport.h"

#include "config/homeland/ShopAdditionRewardData.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/EggSaleOfficeManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerManager.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/Road.h"
#include "homeland/RoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GameLogic;
using namespace GameLogic::Homeland;

// The pointer is to a const ResourceData, so the result can go straight into a reward pool.
std::shared_ptr<const ResourceData> Diamonds(int n) { return std::make_shared<DiamondResourceData>(n); }

// Builds a row whose two pools are as long as their weight lists. The number of diamonds marks the
// pool an entry came from, 1 for normal and 100 for rare, and IsRare reads that mark back.
cfg::Homeland::ShopAdditionRewardData Table(std::vector<float> normal, std::vector<float> rare, int insurance) {
    cfg::Homeland::ShopAdditionRewardData row;
    for (std::size_t i = 0; i < normal.size(); ++i) row.LstNormalRewardPool.push_back(Diamonds(1));
    // The pool is filled before this move, because the loop above takes its length from the vector
    // that is given away here.
    row.LstNormalRewardWeight = std::move(normal);
    for (std::size_t i = 0; i < rare.size(); ++i) row.LstRareRewardPool.push_back(Diamonds(100));
    row.LstRareRewardWeight = std::move(rare);
    row.TriggerInsuranceTimes = insurance;
    return row;
}

// A null bonus and one that is not diamonds both count as not rare, since dynamic_cast gives null
// for either.
bool IsRare(const ResourceData* bonus) {
    const auto* d = dynamic_cast<const DiamondResourceData*>(bonus);
    return d != nullptr && d->Count == 100;
}

class HomelandRulesTest : public savetest::SaveFixture {
protected:
    // The fixed seed makes the weighted draws come out the same on each run. The base set-up goes
    // first, and the resource root is set after the engine reset.
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Reset();
        Resources::SetRoot(HATCH_ASSETS_DIR);
        Random::InitState(7u);
    }
};

// The counter counts normal bonuses in a row, and once it has reached the insurance figure the
// next bonus is rare and sets it back to 0. With insurance 2 that gives normal, normal, rare, and
// then the same again.
TEST_F(HomelandRulesTest, ThePityCounterGuaranteesARareBonusAfterTheConfiguredRunOfNormalOnes) {
    struct Case {
        const char* name;
        std::vector<float> normal, rare;
        int insurance;
        std::vector<bool> rareExpected;  // delivery by delivery
    };
    // The rare weights are 0 in all three cases, so a rare bonus can come only from the counter.
    // The draw must then still find an entry in a pool whose weights add up to nothing.
    const std::vector<Case> cases{
        {"only normal weights, insurance 5", {1.f, 3.f}, {0.f}, 5, {false, false, false, false, false, true, false}},
        {"insurance 0 makes every bonus rare", {1.f}, {0.f}, 0, {true, true, true}},
        {"rare weights of 0 come only through the counter", {2.f}, {0.f, 0.f}, 2, {false, false, true, false, false, true}},
    };
    // A table whose every bonus is rare puts the counter back to 0 between the cases.
    const auto reset = Table({}, {1.f}, 0);
    for (const Case& c : cases) {
        EggSaleOfficeManager& office = EggSaleOfficeManager::inst();
        // The office is one shared instance, so its count outlives a case. Without this delivery
        // the run of a new case would begin part of the way along.
        office.GetAdditionReward(&reset);
        ASSERT_EQ(office.SaleTimesWithoutRareReward(), 0);
        const auto table = Table(c.normal, c.rare, c.insurance);
        for (std::size_t i = 0; i < c.rareExpected.size(); ++i)
            EXPECT_EQ(IsRare(office.GetAdditionReward(&table)), c.rareExpected[i]) << c.name << ", delivery " << i + 1;
    }
}

// Pool and weight lists come from configuration and may differ in length. Only an index that has
// both an entry and a weight may be drawn, and where there is none the bonus is null.
TEST_F(HomelandRulesTest, ABrokenBonusTablePaysNoBonusInsteadOfReadingPastItsLists) {
    struct Case {
        const char* name;
        cfg::Homeland::ShopAdditionRewardData table;
        bool pays;
    };
    // Four tables of twenty draws make 80 deliveries, fewer than 99, so the deliveries of this
    // test do not bring the counter to the point where the rare pool is used.
    auto mismatched = Table({1.f, 1.f, 1.f}, {}, 99);
    mismatched.LstNormalRewardPool.resize(1);  // three weights for one entry
    // The added entry has no weight and holds 2 diamonds, so the check for a count of 1 below
    // would notice if it were ever drawn.
    auto extraEntries = Table({1.f}, {}, 99);
    extraEntries.LstNormalRewardPool.push_back(Diamonds(2));
    // In the second case an insurance of 0 sends the first draw to the rare pool. That pool is
    // empty, and the result is null rather than a fall back to the normal entry.
    const std::vector<Case> cases{
        {"empty normal pool", Table({}, {}, 99), false},
        {"empty rare pool reached by the counter", Table({1.f}, {}, 0), false},
        {"more weights than entries", mismatched, true},
        {"more entries than weights", extraEntries, true},
    };
    // Drawing by weight alone would pick index 1 or 2 of the mismatched table in two out of three
    // tries, so twenty draws would almost surely show it.
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            const ResourceData* bonus = EggSaleOfficeManager::inst().GetAdditionReward(&c.table);
            if (!c.pays) {
                EXPECT_EQ(bonus, nullptr) << c.name;
                continue;
            }
            ASSERT_NE(bonus, nullptr) << c.name;
            EXPECT_EQ(dynamic_cast<const DiamondResourceData*>(bonus)->Count, 1) << c.name << ": only weighted entries";
        }
}

// The count is the reward divided by the coins per model, cut to a whole number and raised to at
// least 1: 10000 / 3000 gives 3, and 10000 / 20000 gives 0.5 and so 1. A divisor of 0 also yields
// one coin.
TEST_F(HomelandRulesTest, TheCoinBurstFliesOneCoinPerCoinModelAndNeverFewerThanOne) {
    struct Case {
        double reward, perModel;
        int coins;
    };
    for (const Case& c : {Case{10000, 3000, 3}, Case{10000, 20000, 1}, Case{10000, 5000, 2}, Case{10000, 10000, 1},
                          Case{0, 100, 1}, Case{500, 0, 1}})
        EXPECT_EQ(Road::CoinBurstCount(c.reward, c.perModel), c.coins) << c.reward << " / " << c.perModel;
}

TEST_F(HomelandRulesTest, RoadPiecesDropOneAfterAnotherWithASineEase) {
    struct Case {
        const char* name;
        float elapsed;
        int index;
        float duration, interval, progress;
    };
    // Two settings have rules of their own. With no duration a piece is in place at once, even
    // before its turn would come, and a negative interval counts as 0, so piece 7 is as far along
    // as piece 0.
    const std::vector<Case> cases{
        {"first piece at the start", 0.f, 0, 1.f, 0.1f, 0.f},
        {"first piece half way", 0.5f, 0, 1.f, 0.1f, 0.5f},
        {"first piece landed", 1.f, 0, 1.f, 0.1f, 1.f},
        {"last of 20 not yet started", 1.9f, 19, 1.f, 0.1f, 0.f},
        {"last of 20 lands at 2.9 s", 2.9f, 19, 1.f, 0.1f, 1.f},
        {"no duration snaps into place", 0.f, 5, 0.f, 0.1f, 1.f},
        {"a negative interval drops all together", 0.5f, 7, 1.f, -1.f, 0.5f},
    };
    // The comparison leaves a small tolerance because float differences such as 2.9 - 1.9 are not
    // exact.
    for (const Case& c : cases)
        EXPECT_NEAR(Road::PieceProgress(c.elapsed, c.index, c.duration, c.interval), c.progress, 1e-5f) << c.name;
}

// The fill is the share of the time that has passed, 1 - left / total, held between 0 and 1: 15 of
// 60 gives 0.75, while 90 of 60 would give -0.5 and is held at 0. A total of 0 shows a full bar.
TEST_F(HomelandRulesTest, TheFarmBarNeverShowsANegativeTimeOrAFillOutsideItsRange) {
    struct Case {
        int left, total;
        float fill;
    };
    for (const Case& c : {Case{60, 60, 0.f}, Case{15, 60, 0.75f}, Case{0, 60, 1.f}, Case{-30, 60, 1.f}, Case{90, 60, 0.f},
                          Case{0, 0, 1.f}})
        EXPECT_FLOAT_EQ(Farm::ProgressOf(c.left, c.total), c.fill) << c.left << " of " << c.total;
}

TEST_F(HomelandRulesTest, TheFarmBarCountsDownFromTheBatchStartAndAClockSetBackWaitsOneInterval) {
    Farm* farm = GameObject::Create("Farm")->AddComponent<Farm>();
    Engine::Step(0.02f);
    // This is a copy of the manager's record, so the changes below count only once
    // SetFarmRuntimeData has stored them. UpdateData is called on the farm after that.
    FarmRuntimeData record = FarmManager::inst().GetFarmRuntimeData(farm->id).value();
    record.isBuilt = true;
    record.lastDiamondProductionTimestamp = 1'700'000'000;
    FarmManager::inst().SetFarmRuntimeData(farm->id, record);
    farm->UpdateData();
    const int interval = farm->GetIncomeIntervalSeconds();
    // An interval above 2 keeps interval / 3 at 1 or more, so that the second case really differs
    // from the first.
    ASSERT_GT(interval, 2);
    const std::int64_t start = record.lastDiamondProductionTimestamp;
    struct Case {
        const char* name;
        std::int64_t now;
        int left;
    };
    // The time left is start + interval - now, held between 0 and the interval. With an interval
    // of 60, twenty seconds in leaves 40. A clock set back by 4000 seconds would leave 4060 and is
    // held at 60, so the player never waits longer than one batch.
    for (const Case& c : {Case{"just started", start, interval},
                          Case{"a third in", start + interval / 3, interval - interval / 3},
                          Case{"overdue", start + 3 * interval, 0}, Case{"clock set back", start - 4000, interval}})
        EXPECT_EQ(farm->TimeLeft(c.now), c.left) << c.name;
}

// Loading raises values that are too low to their limit and does not reject the record. The two
// numbers after the flag have a lower limit of 1 and the last three a lower limit of 0, while the
// id and the flag stay as they were.
TEST_F(HomelandRulesTest, ADamagedFarmRecordLoadsWithinItsRanges) {
    FarmRuntimeData saved{3, true, 0, -2, -5, -1, -9};
    const FarmRuntimeData loaded = FarmManager::NormalizeRuntimeData(saved);
    EXPECT_EQ(loaded, (FarmRuntimeData{3, true, 1, 1, 0, 0, 0}));
    // A record already within its ranges must come through unchanged, or each load would alter
    // good data.
    const FarmRuntimeData fine{2, false, 4, 3, 20, 7, 1700000000};
    EXPECT_EQ(FarmManager::NormalizeRuntimeData(fine), fine);
    EXPECT_EQ(FarmManager::CreateDefaultRuntimeData(2), (FarmRuntimeData{2, false, 1, 1, 0, 0, 0}));
}

// Switch works on its lists when the state changes or when it is forced, and it raises OnBuild
// only when it applies the built state.
TEST_F(HomelandRulesTest, TheSwitcherAppliesItsListsOnlyWhenAskedOrForcedAndAnnouncesTheBuiltState) {
    GameObject* host = GameObject::Create("Switcher");
    auto* switcher = host->AddComponent<BuiltStateObjectSwitcher>();
    GameObject* built = GameObject::Create("Built");
    GameObject* unbuilt = GameObject::Create("Unbuilt");
    GameObject* gone = GameObject::Create("Gone");
    switcher->_builtObjects = {Ref<GameObject>(built), Ref<GameObject>(gone)};
    switcher->_unbuiltObjects = {Ref<GameObject>(unbuilt)};
    // The list still holds a reference to this object after it is destroyed, so each switch to
    // come has to step over a dead entry.
    Object::DestroyImmediate(gone);
    int announced = 0;
    switcher->OnBuild += Action<const BuiltStateObjectSwitcher::ObjectList&, const BuiltStateObjectSwitcher::ObjectList&>(
        [&](const auto&, const auto&) { ++announced; });
    struct Step {
        bool isBuilt, force;
        bool builtActive, unbuiltActive;
        int announced;
    };
    built->SetActive(true);
    unbuilt->SetActive(true);
    // The switcher begins as unbuilt, so the first step is no change and both objects stay active.
    // Forcing the same state applies the lists without an announcement. The change to built
    // announces once, its repeat does nothing, and the forced repeat brings the count to 2.
    for (const Step& s : {Step{false, false, true, true, 0}, Step{false, true, false, true, 0},
                          Step{true, false, true, false, 1}, Step{true, false, true, false, 1},
                          Step{true, true, true, false, 2}}) {
        switcher->Switch(s.isBuilt, s.force);
        EXPECT_EQ(built->activeSelf(), s.builtActive) << s.isBuilt << s.force;
        EXPECT_EQ(unbuilt->activeSelf(), s.unbuiltActive) << s.isBuilt << s.force;
        EXPECT_EQ(announced, s.announced) << s.isBuilt << s.force;
    }
}

// A drop-in lifts the pieces and lets them fall to where they belong. If a second one took the
// height of a piece in mid-air for its landing place, that piece would end up hanging there.
TEST_F(HomelandRulesTest, ASecondDropInDuringTheFirstStillLandsEveryPieceWhereItBelongs) {
    RoadRuntimeData built{1, true, 10};
    GameObject* roadObject = GameObject::Create("Road_1");
    // The road stays inactive while its switcher and pieces are put together, so that it starts
    // with a complete list.
    roadObject->SetActive(false);
    auto* road = roadObject->AddComponent<Road>();
    GameObject* switcherObject = GameObject::Create("Switcher");
    switcherObject->transform()->SetParent(roadObject->transform(), false);
    auto* switcher = switcherObject->AddComponent<BuiltStateObjectSwitcher>();
    std::vector<Vector3> ends;
    for (int i = 0; i < 5; ++i) {
        GameObject* piece = GameObject::Create("Piece");
        piece->transform()->SetPosition(Vector3(2.f * static_cast<float>(i), 0.f, -12.f));
        // The end positions are noted before the first step, while no animation has moved the
        // pieces yet.
        ends.push_back(piece->transform()->position());
        switcher->_builtObjects.emplace_back(piece);
    }
    roadObject->SetActive(true);
    // The record must say built before the road starts, because that is what makes the pieces drop
    // in.
    ASSERT_TRUE(RoadManager::inst().SetRoadRuntimeData(1, built));
    Engine::Step(0.02f);  // the road starts: built, so its pieces drop in
    ASSERT_TRUE(road->IsAnimating());
    // Ten steps of 0.05 s bring the animation half a second on, so the calls below meet it under
    // way.
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    road->UpdateData();  // the built look applied again while the pieces are in the air
    road->UpdateData();
    // The limit of 100 steps, 5 s of game time, turns an animation that never ends into a failed
    // check instead of a test that hangs.
    for (int i = 0; i < 100 && road->IsAnimating(); ++i) Engine::Step(0.05f);
    EXPECT_FALSE(road->IsAnimating());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const Vector3 at = switcher->_builtObjects[i]->transform()->position();
        EXPECT_NEAR(at.y, ends[i].y, 1e-4f) << "piece " << i << " stayed in the air";
        EXPECT_NEAR(at.x, ends[i].x, 1e-4f) << "piece " << i;
    }
}

} // namespace

namespace {

// A purchase is all or nothing: when no farmer can be spawned, the balance stays at 500, no record
// appears and no message goes out. The balance and the record are checked after each try, the
// messages once over both.
TEST_F(HomelandRulesTest, AFarmerPurchaseThatCannotSpawnItsFarmerCostsNothingAndAnnouncesNothing) {
    GameLogic::MoneyManager::inst().SetDiamondCount(500);
    int announced = 0;
    GameLogic::MsgType::ON_HOMELAND_FARMER_BUILT += Action<int>([&](int) { ++announced; });
    struct Case {
        const char* name;
        int id;
    };
    // No farmer house stands in this scene; farmer 9 has no row either.
    for (const Case& c : {Case{"no house to spawn it", 2}, Case{"no table row", 9}}) {
        FarmerManager::inst().BuildFarmer(c.id);
        EXPECT_EQ(GameLogic::MoneyManager::inst().DiamondCount(), 500) << c.name;
        EXPECT_FALSE(FarmerManager::inst().GetFarmerRuntimeData(c.id).has_value()) << c.name;
    }
    EXPECT_EQ(announced, 0);
}

} // namespace

// The interstitial countdown bar and the weighted, looping gift strip over the shipped "Game"
// package: the bar's value and seconds, the draw by weight, the scroll that centres the drawn
// gift after two turns, the payout of money gifts, and a gift record without gifts.
#include "economy/egg/EggFactory.h"
#include "economy/wallet/MoneyManager.h"
#include "library/TimeManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/UITool.h"
#include "ui/hud/InsertAdGiftTurntableComponent.h"
#include "ui/hud/InsertAdProgressComponent.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace {

using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumInsertAdGiftType;
using cfg::InsertAdGiftData;

// The egg type and addition default to None, so a gift without an egg can be built from its type,
// weight and count alone.
InsertAdGiftData Gift(EnumInsertAdGiftType type, int weight, int count, EnumEggType egg = EnumEggType::None,
                      EnumAddition addition = EnumAddition::None) {
    InsertAdGiftData g;
    g.Type = type;
    g.Weight = weight;
    g.Count = count;
    g.EggType = egg;
    g.EggAddition = addition;
    return g;
}
InsertAdGiftData Money(int weight, int count = 1) { return Gift(EnumInsertAdGiftType::Money, weight, count); }

// Reports a constant income, so a payout can be worked out by hand: at a rate of 10, a money gift
// of count 60 pays 600.
class FixedIncome final : public GameLogic::IProductionLineTotals {
public:
    explicit FixedIncome(double rate) : rate_(rate) {}
    double GetTotalEarnMoneyPerSecond() const override { return rate_; }
    int GetTotalUnlockedWorkbenchCount() const override { return 1; }

private:
    double rate_;
};

class InsertAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        UI::Game::GameBinder::BindAll();
        UITool::LoadUIPackage("Game", Action<>(), false, "");
        // The income source is installed before the recalculation, which would otherwise work from
        // whatever source was there before. MoneyManager is reached through inst() and outlives a
        // single test, so the balance is also set to 0; the tests below compare it with exact
        // amounts.
        GameLogic::MoneyManager::SetProductionLineTotals(&income);
        GameLogic::MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
        GameLogic::MoneyManager::inst().SetMoney(0);
    }
    void TearDown() override {
        // MoneyManager holds a raw pointer to the fixture's income member, which is destroyed
        // after TearDown. Clearing it here keeps later tests from calling through a dangling
        // pointer.
        GameLogic::MoneyManager::SetProductionLineTotals(nullptr);
        Engine::Reset();
    }
    // Advances the engine in small fixed steps, so tweens and transitions pass through
    // intermediate states instead of jumping to their end. The 1e-4 slack absorbs the rounding of
    // the repeated float addition: 2.4 seconds at 0.05 is meant to be 48 steps, and a sum landing
    // just under 2.4 would otherwise add a 49th.
    static void Run(float seconds, float dt = 0.05f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) Engine::Step(dt);
    }
    FixedIncome income{10.0};
};

TEST_F(InsertAdTest, TheCountdownEmptiesTheBarCountsWholeSecondsAndHidesWhenTheTimeIsUp) {
    std::unique_ptr<UI::Game::UIInsertAdProgress> ui = UI::Game::UIInsertAdProgress::CreateInstance();
    ASSERT_NE(ui, nullptr);
    InsertAdProgressComponent bar(ui.get());
    EXPECT_FALSE(ui->visible);
    bar.Show(5.f);
    EXPECT_TRUE(ui->visible);
    EXPECT_EQ(ui->txtTime->text(), "5");
    EXPECT_DOUBLE_EQ(ui->value(), 100.0);
    // The steps accumulate on one 5 second countdown. After 1 second 4 remain, which is 80
    // percent; after 1.7 more 2.3 remain, giving 46 and the text "2", since the seconds are cut
    // rather than rounded. At 0.3 left the text is already "0" while the bar still shows, and the
    // next 0.4 overshoots the end, where the value stops at 0 instead of going negative.
    struct Step {
        float dt;
        double value;
        std::string text;
        bool visible;
    };
    const Step steps[] = {
        {1.f, 80.0, "4", true},
        {1.7f, 46.0, "2", true},
        {2.0f, 6.0, "0", true},
        {0.4f, 0.0, "", false},
        {1.f, 0.0, "", false}, // nothing once ended
    };
    for (const Step& s : steps) {
        bar.Update(s.dt);
        EXPECT_EQ(ui->visible, s.visible) << s.dt;
        EXPECT_NEAR(ui->value(), s.value, 1e-3) << s.dt;
        // The text is compared only while the bar is visible, so the rows after the end place no
        // demand on what a hidden bar's label holds.
        if (s.visible) {
            EXPECT_EQ(ui->txtTime->text(), s.text) << s.dt;
        }
    }
    bar.Show(3.f);
    EXPECT_TRUE(ui->visible) << "a new show starts again";
    EXPECT_DOUBLE_EQ(ui->value(), 100.0);
    bar.Update(3.f);
    EXPECT_FALSE(ui->visible);
    bar.Show(0.f);
    EXPECT_FALSE(ui->visible) << "nothing to count down";
}

TEST_F(InsertAdTest, TheDrawWalksTheNonNegativeWeightsAndNeverPicksAGiftOfWeightZeroOrLess) {
    // Here r is a number from 0 up to, but not including, the sum of the positive weights. For {1,
    // 0, 3} the sum is 4: r 0 falls to index 0, and r 1, 2 and 3 fall to index 2. A negative
    // weight counts as 0 and does not shift the others, so with {4, -1, 1} an r of 4 uses up the
    // first gift's share and lands on index 2.
    struct Case {
        std::vector<int> weights;
        int r;
        int index;
    };
    const Case cases[] = {
        {{1, 0, 3}, 0, 0}, {{1, 0, 3}, 1, 2}, {{1, 0, 3}, 2, 2}, {{1, 0, 3}, 3, 2},
        {{-5, 2}, 0, 1},   {{-5, 2}, 1, 1},   {{4, -1, 1}, 4, 2}, {{0, 0, 7}, 0, 2},
    };
    for (const Case& c : cases) {
        std::vector<InsertAdGiftData> gifts;
        for (int w : c.weights) gifts.push_back(Money(w));
        EXPECT_EQ(InsertAdGiftTurntableComponent::PickIndex(gifts, c.r), c.index) << "r " << c.r;
    }
    // When no weight is positive there is no range to draw from, and the result is index 0. The
    // draw is repeated 20 times so that a random pick among the gifts would be very likely to
    // show.
    for (const std::vector<int>& weights : {std::vector<int>{0, 0}, std::vector<int>{-1, -3, 0}}) {
        std::vector<InsertAdGiftData> gifts;
        for (int w : weights) gifts.push_back(Money(w));
        std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
        // The strip receives a raw pointer to the panel. Declaring ui first means it is destroyed
        // last, so the pointer stays valid for the strip's whole life.
        InsertAdGiftTurntableComponent strip(ui.get(), gifts);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(strip.CalculateLotteryResult(), 0);
    }
}

TEST_F(InsertAdTest, TheShippedTableIsDrawnInProportionToItsWeights) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    InsertAdGiftTurntableComponent strip(ui.get());
    const std::vector<InsertAdGiftData>& gifts = strip.gifts();
    ASSERT_GE(gifts.size(), 2u);
    double total = 0.0;
    // Negative weights are clamped to 0 as in the draw itself; adding them as they are would
    // shrink the total and skew each expected share.
    for (const InsertAdGiftData& g : gifts) total += std::max(0, g.Weight);
    // A fixed seed makes the sequence of draws repeatable, so the comparison below does not pass
    // on one run and fail on the next. With 40000 draws the standard deviation of a share is at
    // most 0.0025, which puts the tolerance of 0.015 six deviations out.
    Random::InitState(777u);
    constexpr int kDraws = 40000;
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[strip.CalculateLotteryResult()];
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const double expected = std::max(0, gifts[i].Weight) / total;
        const double got = static_cast<double>(seen[static_cast<int>(i)]) / kDraws;
        EXPECT_NEAR(got, expected, 0.015) << "gift " << i;
        // The tolerance alone would accept up to 600 stray draws of a gift that has no weight, so
        // that case is checked for exactly zero. Indexing the map inserts a 0 for a gift that was
        // not drawn.
        if (gifts[i].Weight <= 0) {
            EXPECT_EQ(seen[static_cast<int>(i)], 0) << "gift " << i;
        }
    }
}

TEST_F(InsertAdTest, ModWrapsIntoTheRangeAndGivesZeroForNoRange) {
    // Unlike std::fmod, which keeps the sign of the value, the result lies from 0 up to but not
    // including mod: -1 with mod 3 gives 2, and -3 gives 0 rather than 3. A mod of zero or less
    // gives 0.
    struct Case {
        float value, mod, expected;
    };
    const Case cases[] = {{5.f, 3.f, 2.f},  {-1.f, 3.f, 2.f}, {-3.f, 3.f, 0.f}, {3.f, 3.f, 0.f},
                          {7.5f, 0.f, 0.f}, {7.5f, -2.f, 0.f}, {0.25f, 1.f, 0.25f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InsertAdGiftTurntableComponent::Mod(c.value, c.mod), c.expected) << c.value << " % " << c.mod;
}

TEST_F(InsertAdTest, TheStripMeasuresItsItemsAndRendersMoneyAndEggGifts) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    ASSERT_NE(ui, nullptr);
    const std::vector<InsertAdGiftData> gifts = {
        Money(1, 60), Gift(EnumInsertAdGiftType::Egg, 1, 1, EnumEggType::Chillhump, EnumAddition::Gold), Money(1, 120)};
    InsertAdGiftTurntableComponent strip(ui.get(), gifts);
    EXPECT_FALSE(ui->visible);
    UIKit::GList* list = ui->lstTurntable;
    EXPECT_TRUE(list->isVirtual());
    EXPECT_TRUE(list->isLoop());
    EXPECT_EQ(list->numItems(), 3);
    ASSERT_GT(list->numChildren(), 0);
    // The strip takes its item width from a rendered child, and the total width is that width
    // times the number of gifts, so the scroll arithmetic relies on items of equal width.
    EXPECT_EQ(strip.itemWidth(), list->GetChildAt(0)->width());
    EXPECT_EQ(strip.totalWidth(), strip.itemWidth() * 3.f);
    EXPECT_EQ(strip.viewWidth(), list->width());
    ASSERT_NE(strip.finishEffect(), nullptr);
    EXPECT_FALSE(strip.finishEffect()->isPlaying());
    for (int child = 0; child < list->numChildren(); ++child) {
        auto* item = dynamic_cast<UI::Game::UIInsertAdGiftItem*>(list->GetChildAt(child));
        ASSERT_NE(item, nullptr);
        // In a virtual, looping list a child's position is not its gift's index, and a gift may
        // appear in more than one child. The index has to be translated before the child is
        // compared with its gift.
        const int index = list->ChildIndexToItemIndex(child);
        if (index == 1) {
            EXPECT_EQ(item->Icon->url(), GameLogic::Egg::EggFactory::GetEggIconUrl(EnumEggType::Chillhump, EnumAddition::Gold));
            EXPECT_EQ(item->Count->text(), "");
        } else {
            // A money item shows the amount it will pay, not its raw count: 60 at an income of 10
            // is formatted from 600. The egg item above leaves its count blank although the record
            // says 1.
            EXPECT_EQ(item->Icon->url(), "Sprites/Reward/Money");
            EXPECT_EQ(item->Count->text(), VorLabs::VorBigIntExtend::FormatToKMB(BigInteger(gifts[index].Count * 10)));
        }
    }
}

TEST_F(InsertAdTest, AScrollCentresTheGiftAfterTwoTurnsInTwoAndAHalfSecondsThenReportsOnce) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    std::vector<InsertAdGiftData> gifts;
    for (int i = 0; i < 8; ++i) gifts.push_back(Money(1, i + 1));
    InsertAdGiftTurntableComponent strip(ui.get(), gifts);
    std::vector<int> reported;
    strip.PlayToIndex(5, Action<int>([&](int i) { reported.push_back(i); }));
    EXPECT_TRUE(strip.isScrolling());
    // The two runs bracket the 2.5 second scroll: at 2.4 nothing has been reported, and by 2.6 the
    // vector holds exactly one 5, which checks the index and the single call together.
    Run(2.4f);
    EXPECT_TRUE(reported.empty());
    Run(0.2f);
    EXPECT_EQ(reported, std::vector<int>{5});
    // Two full turns, then five items, then half an item to reach the gift's centre, less half the
    // view to bring that centre to the middle. With items of 100 and a view of 300, the total is
    // 800 and the target 50 + 1600 + 500 - 150 = 2000. The looping pane reports this within one
    // turn as 400, and 400 + 150 is 550, the centre of item 5.
    const float target = strip.itemWidth() * 0.5f + strip.totalWidth() * 2.f + strip.itemWidth() * 5.f -
                         strip.viewWidth() * 0.5f;
    const float pos = ui->lstTurntable->scrollPane()->posX();
    EXPECT_NEAR(pos, InsertAdGiftTurntableComponent::Mod(target, strip.totalWidth()), 0.01f);
    // The gift's centre sits in the middle of the view.
    EXPECT_NEAR(std::fmod(pos + strip.viewWidth() * 0.5f, strip.totalWidth()), strip.itemWidth() * 5.5f, 0.01f);
}

TEST_F(InsertAdTest, AMoneyGiftPaysItsCountTimesTheIncomeAndFliesCoinsHalfASecondLaterAnEggGiftPaysNothing) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    const std::vector<InsertAdGiftData> gifts = {
        Money(1, 60), Gift(EnumInsertAdGiftType::Egg, 1, 1, EnumEggType::Chillhump, EnumAddition::None)};
    InsertAdGiftTurntableComponent strip(ui.get(), gifts);
    std::vector<Vector2> flights;
    strip.playMoneyEffect = Action<Vector2>([&](Vector2 p) { flights.push_back(p); });
    // The constructor leaves the panel hidden, and this test calls the completion step directly
    // instead of going through Show, so the panel is made visible by hand for the later hide to be
    // observable.
    ui->visible = true;
    strip.OnLotteryComplete(0);
    // The 60 seconds' worth of income, 600, is credited at once; only the coin effect waits.
    EXPECT_EQ(GameLogic::MoneyManager::inst().Money(), BigInteger(600));
    EXPECT_TRUE(strip.finishEffect()->isPlaying());
    // The coin delay is advanced through TimeManager and the hide transition below through engine
    // steps. The updates add up to 0.4 and then 0.51 seconds, one on each side of the half second.
    VorLabs::TimeManager::Update(0.4f);
    EXPECT_TRUE(flights.empty());
    VorLabs::TimeManager::Update(0.11f);
    ASSERT_EQ(flights.size(), 1u);
    // The effect receives the panel's centre in root coordinates, so the local centre is converted
    // before comparing.
    const Vector2 centre = ui->LocalToRoot(Vector2(ui->width() * 0.5f, ui->height() * 0.5f));
    EXPECT_FLOAT_EQ(flights[0].x, centre.x);
    EXPECT_FLOAT_EQ(flights[0].y, centre.y);
    Run(0.5f);
    EXPECT_FALSE(ui->visible) << "hidden after its hide transition";

    // The first gift hid the panel, so it is shown again. The balance stays at 600 and the flight
    // count at 1, even after a full second, which covers the coin delay.
    ui->visible = true;
    strip.OnLotteryComplete(1);
    EXPECT_EQ(GameLogic::MoneyManager::inst().Money(), BigInteger(600));
    VorLabs::TimeManager::Update(1.f);
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(InsertAdTest, AGiftRecordWithoutGiftsDrawsNothingAndLeavesTheStripOpen) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    InsertAdGiftTurntableComponent strip(ui.get(), {});
    EXPECT_EQ(strip.itemWidth(), 0.f);
    EXPECT_EQ(ui->lstTurntable->numChildren(), 0);
    // With no gifts the lottery hands back an empty optional, not index 0, so a caller must test
    // it before using it as an index.
    EXPECT_FALSE(strip.StartLottery().has_value());
    strip.Show();
    // Longer than a scroll and the wait before it, so a lottery started by Show would have
    // finished by now. Nothing completes here, and therefore nothing hides the panel.
    Run(3.5f);
    EXPECT_TRUE(ui->visible);
    EXPECT_FALSE(strip.isScrolling());
    EXPECT_EQ(GameLogic::MoneyManager::inst().Money(), BigInteger(0));
}

TEST_F(InsertAdTest, ADisposedStripIgnoresItsRunningScrollAndTransition) {
    std::unique_ptr<UI::Game::UIInsertAdGiftTurntable> ui = UI::Game::UIInsertAdGiftTurntable::CreateInstance();
    auto strip = std::make_unique<InsertAdGiftTurntableComponent>(ui.get(), std::vector<InsertAdGiftData>{Money(1, 60)});
    strip->Show();
    Run(1.f);
    EXPECT_TRUE(strip->isScrolling());
    // Disposed in mid-scroll and then destroyed while the panel lives on. The 3 seconds that
    // follow run past the scroll's end, where a surviving callback would reach a destroyed strip
    // or pay out 600. The list outlives the strip too, so its renderer must be cleared or the next
    // refresh would call into freed memory.
    strip->Dispose();
    strip.reset();
    Run(3.f);
    EXPECT_EQ(GameLogic::MoneyManager::inst().Money(), BigInteger(0));
    EXPECT_EQ(ui->lstTurntable->itemRenderer, nullptr);
}

} // namespace

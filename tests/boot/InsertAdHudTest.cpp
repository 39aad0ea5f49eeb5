// The HUD's interstitial countdown and gift lottery in the running game: started through the HUD,
// counted on unscaled frame time, and the drawn gift paid as the log line names it.
#include "BootFixture.h"

#include "core/startup/GameProcedure.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "ui/hud/GameMainWindow.h"

#include <regex>

namespace boottest {
namespace {

// Lines that earn a fixed income, standing in for benches with spawners.
class EarningLines final : public GameLogic::IProductionLineTotals {
public:
    double GetTotalEarnMoneyPerSecond() const override { return 7.0; }
    int GetTotalUnlockedWorkbenchCount() const override { return 1; }
};

class InsertAdHudTest : public BootTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1.f);
        BootTest::TearDown();
    }
};

TEST_F(InsertAdHudTest, TheCountdownRunsOnUnscaledTimeEvenWhileTheGameIsStopped) {
    GameMainWindow* hud = StartGame();
    ASSERT_NE(hud, nullptr);
    UI::Game::UIInsertAdProgress* bar = hud->panel()->comInsertAdProgress;
    ASSERT_FALSE(bar->visible);
    Time::SetTimeScale(0.f);
    hud->ShowInsertAdProgress(5.f);
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(bar->txtTime->text(), "5");
    EXPECT_DOUBLE_EQ(bar->value(), 100.0);
    for (int i = 0; i < 25; ++i) Frame(0.1f);
    EXPECT_NEAR(bar->value(), 50.0, 1e-3);
    EXPECT_TRUE(bar->visible);
    for (int i = 0; i < 26; ++i) Frame(0.1f);
    EXPECT_FALSE(bar->visible);
}

TEST_F(InsertAdHudTest, TheLotteryScrollsPaysTheDrawnGiftAndHidesTheStrip) {
    GameMainWindow* hud = StartGame();
    ASSERT_NE(hud, nullptr);
    UI::Game::UIInsertAdGiftTurntable* strip = hud->panel()->comInsertAdGiftTurntable;
    ASSERT_NE(hud->insertAdGiftTurntable(), nullptr);
    ASSERT_FALSE(hud->insertAdGiftTurntable()->gifts().empty());
    ASSERT_FALSE(strip->visible);
    GameLogic::MoneyManager& money = GameLogic::MoneyManager::inst();
    // A new game has no spawner yet: the lines earn a known income instead, so the gift pays something.
    static const EarningLines earning;
    GameLogic::MoneyManager::SetProductionLineTotals(&earning);
    GameLogic::MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED.SafeInvoke();
    const BigInteger before = money.Money();
    // A seed whose first draw is a money gift, so the payout is seen.
    InsertAdGiftTurntableComponent* component = hud->insertAdGiftTurntable();
    std::uint32_t seed = 1;
    for (;; ++seed) {
        Random::InitState(seed);
        if (component->gifts()[static_cast<std::size_t>(component->CalculateLotteryResult())].Type ==
            cfg::EnumInsertAdGiftType::Money)
            break;
    }
    Random::InitState(seed);
    LogLines log;
    hud->LotteryInsertAdGift();
    EXPECT_TRUE(strip->visible);
    ASSERT_TRUE(RunUntil([&] { return hud->insertAdGiftTurntable()->isScrolling(); }, 60));
    std::smatch m;
    std::string line;
    for (const std::string& l : log.Of(LogLevel::Debug))
        if (l.rfind("Lottery result: ", 0) == 0) line = l;
    ASSERT_TRUE(std::regex_match(line, m, std::regex("Lottery result: (\\d+) (Money|Egg) (\\d+)"))) << line;
    const int index = std::stoi(m[1]);
    const auto& gift = hud->insertAdGiftTurntable()->gifts().at(static_cast<std::size_t>(index));
    EXPECT_EQ(std::stoi(m[3]), gift.Count);
    const BigInteger rate = money.PlayerGetMoneyPerSecond();
    ASSERT_EQ(rate, BigInteger(7));
    ASSERT_TRUE(RunUntil([&] { return !hud->insertAdGiftTurntable()->isScrolling(); }, 400));
    ASSERT_EQ(m[2], "Money");
    const BigInteger expected = before + BigInteger(gift.Count) * rate;
    EXPECT_EQ(money.Money(), expected);
    ASSERT_TRUE(RunUntil([&] { return !strip->visible; }, 120));
}

} // namespace
} // namespace boottest

/*
 * Lets wallet tests choose the income by hand and read back what was announced. SetUp installs the
 * hand-set totals in MoneyManager and attaches four listeners; from then on an announcement
 * appends its value to the matching vector, in order of arrival. The events and the totals pointer
 * are static state shared with other tests, so what SetUp attaches, TearDown detaches before the
 * fixture dies.
 */
#pragma once
// Recorders for the wallet's announcements and tips, and production-line totals set by hand.
#include "EconomyTestSupport.h"

#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "ui/hud/TipWithIconComponent.h"

#include <string>
#include <vector>

namespace wallettest {

class FixedLineTotals : public GameLogic::IProductionLineTotals {
public:
    double earnPerSecond = 0.0;
    int unlockedBenches = 0;
    double GetTotalEarnMoneyPerSecond() const override { return earnPerSecond; }
    int GetTotalUnlockedWorkbenchCount() const override { return unlockedBenches; }
};

class WalletFixture : public econtest::EconomyFixture {
protected:
    using MsgType = GameLogic::MsgType;

    void SetUp() override {
        EconomyFixture::SetUp();
        // MoneyManager receives a pointer to a member here, so TearDown has to pass nullptr before
        // the fixture is destroyed.
        GameLogic::MoneyManager::SetProductionLineTotals(&totals);
        MsgType::ON_PLAYER_MONEY_CHANGED += moneyListener_;
        MsgType::ON_DIAMOND_CHANGED += diamondListener_;
        MsgType::ON_AD_TICKET_CHANGED += ticketListener_;
        MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED += perSecondListener_;
    }
    // The listeners capture this. They leave the static events first, because one left behind
    // would write into a destroyed fixture during a later test.
    void TearDown() override {
        MsgType::ON_PLAYER_MONEY_CHANGED -= moneyListener_;
        MsgType::ON_DIAMOND_CHANGED -= diamondListener_;
        MsgType::ON_AD_TICKET_CHANGED -= ticketListener_;
        MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED -= perSecondListener_;
        GameLogic::MoneyManager::SetProductionLineTotals(nullptr);
        EconomyFixture::TearDown();
    }

    // A player in the scene whose tip anchor stands at `tipAt`.
    GameLogic::Player::Player* MakePlayer(const Vector3& tipAt = Vector3(1.f, 2.f, 3.f)) {
        GameObject* go = GameObject::Create("Player");
        go->AddComponent<CharacterController>();
        GameObject* anchor = GameObject::Create("TipPos");
        anchor->transform()->SetParent(go->transform(), false);
        anchor->transform()->SetPosition(tipAt);
        auto* player = go->AddComponent<GameLogic::Player::Player>();
        player->showTipPos = anchor->transform();
        return player;
    }

    // Cast to int so that a test can compare the count with a plain literal without mixing
    // signedness.
    static int TipCount() { return static_cast<int>(TipWithIconComponent::shown().size()); }

    // Drops what a test's own preparation announced; the listeners and the totals stay as they
    // are.
    void ClearEvents() {
        moneyChanges.clear();
        diamondTotals.clear();
        ticketTotals.clear();
        perSecond.clear();
    }

    FixedLineTotals totals;
    std::vector<BigInteger> moneyChanges;
    std::vector<int> diamondTotals;
    std::vector<int> ticketTotals;
    std::vector<BigInteger> perSecond;

private:
    // The listeners are members so that SetUp and TearDown name the same Action objects.
    Action<const BigInteger&> moneyListener_{[this](const BigInteger& v) { moneyChanges.push_back(v); }};
    Action<int> diamondListener_{[this](int v) { diamondTotals.push_back(v); }};
    Action<int> ticketListener_{[this](int v) { ticketTotals.push_back(v); }};
    Action<const BigInteger&> perSecondListener_{[this](const BigInteger& v) { perSecond.push_back(v); }};
};

} // namespace wallettest

// The watch-ad button and the reward windows over the shipped package: a ticket or a watched video
// pays the box's money times the turntable's factor through the reward window, watch-again pays a
// second copy, and an offer keeps its reward after its window has gone.
#include "ui/GameWindowsTestSupport.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/AdLabor.h"
#include "ads/game/AskAdWindow.h"
#include "ads/game/GetRewardWindow.h"
#include "ads/game/PlayEffectWindow.h"
#include "core/components/ParticleEndPosFixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"

namespace uitest {
namespace {

using GameLogic::MoneyManager;

class WatchAdButton : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        ui = UI::Game::UIbtnAcceptAd::CreateInstance();
        ASSERT_NE(ui, nullptr);
        button = std::make_unique<AcceptAdButton>(ui.get());
    }
    void TearDown() override {
        button.reset();
        ui->Dispose();
        ui.reset();
        GameWindows::TearDown();
    }
    std::string Page() const { return ui->State->selectedPage(); }
    std::unique_ptr<UI::Game::UIbtnAcceptAd> ui;
    std::unique_ptr<AcceptAdButton> button;
};

TEST_F(WatchAdButton, PagesFollowTicketsAndTheVideoWithoutTheOwner) {
    EXPECT_EQ(Page(), "Unload");
    button->SetAd("scn_video_money_box", Action<>(), Action<bool>([](bool) {}));
    EXPECT_EQ(Page(), "Unload");
    EXPECT_FALSE(ui->touchable);
    AdLabor::SetVideoAvaiable(true);
    EXPECT_EQ(Page(), "Loaded");
    EXPECT_TRUE(ui->touchable);
    MoneyManager::inst().SetAdTicketCount(2);
    EXPECT_EQ(Page(), "Ticket");
    MoneyManager::inst().SetAdTicketCount(0);
    EXPECT_EQ(Page(), "Loaded");
    // Shown again without a scene, it no longer follows the video.
    button->SetActive(false);
    button->SetActive(true);
    AdLabor::SetVideoAvaiable(false);
    EXPECT_EQ(Page(), "Loaded");
    EXPECT_EQ(button->adId(), "");
}

TEST_F(WatchAdButton, ATicketIsAFinishedVideoAndAVideoPaysWhenItCloses) {
    struct Case {
        const char* name;
        int tickets;
        bool videoReady;
        std::vector<std::string> beforeClose;
        std::vector<std::string> afterClose;
        int ticketsLeft;
    } cases[] = {
        {"a ticket", 1, false, {"tap", "reward 1"}, {"tap", "reward 1"}, 0},
        {"a video", 0, true, {"tap"}, {"tap", "reward 1"}, 0},
        {"nothing to show", 0, false, {"tap"}, {"tap"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        MoneyManager::inst().SetAdTicketCount(c.tickets);
        AdLabor::SetVideoAvaiable(c.videoReady);
        button->SetAd("scn_video_money_box", Action<>([&] { ran.push_back("tap"); }),
                      Action<bool>([&](bool r) { ran.push_back(std::string("reward ") + (r ? "1" : "0")); }));
        button->OnClick();
        Engine::Step(0.02f);
        EXPECT_EQ(ran, c.beforeClose);
        AdLabor::OnVideoClosed(true);
        EXPECT_EQ(ran, c.afterClose);
        EXPECT_EQ(MoneyManager::inst().AdTicketCount(), c.ticketsLeft);
    }
}

TEST_F(WatchAdButton, AnOwnerWithNoRewardToGiveCostsNoTicketAndNoVideo) {
    // The egg shop's gold egg with a full bag: the tap only says the bag is full.
    MoneyManager::inst().SetAdTicketCount(1);
    AdLabor::SetVideoAvaiable(true);
    int taps = 0;
    button->SetAd("scn_video_gold_egg", Action<>([&] { ++taps; }), Action<bool>());
    button->OnClick();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(MoneyManager::inst().AdTicketCount(), 1);
    EXPECT_EQ(AdLabor::videoRequests(), std::vector<std::string>{});
}

class RewardOffer : public GameWindows {
protected:
    AskAdWindow* OpenMoneyBox(int money, int* accepted) {
        auto* ask = Open<AskAdWindow>(WindowId::ASK_AD);
        if (ask != nullptr) ask->SetMoney(BigInteger(money), Action<>([accepted] { ++*accepted; }));
        return ask;
    }
    static GetRewardWindow* RewardWindow() { return WindowManager::GetWindow<GetRewardWindow>(WindowId::GET_REWARD); }
    static UIKit::GObject* GetButton(GetRewardWindow* w) { return w->panel()->lstButton->GetChild("btnGet"); }
    static UIKit::GObject* AgainButton(GetRewardWindow* w) { return w->panel()->lstButton->GetChild("btnAcceptAd"); }
};

TEST(TurntableTest, TheFactorUnderTheArrow) {
    struct Case {
        float rotation;
        int factor;
    } cases[] = {{0.f, 5}, {9.9f, 5}, {10.f, 3}, {20.f, 3}, {-20.f, 3}, {32.9f, 3}, {33.f, 1}, {-40.f, 1}, {45.f, 1}, {60.f, 1}};
    for (const Case& c : cases) EXPECT_EQ(TurntableComponent::FactorOf(c.rotation), c.factor) << c.rotation;
}

TEST_F(RewardOffer, ATicketOrAVideoPaysTheMoneyTimesTheFactorAtTheTap) {
    struct Case {
        const char* name;
        int tickets;
        float arrow;
        BigInteger paid;
    } cases[] = {{"ticket, arrow at 5 degrees", 1, 5.f, BigInteger(5000)},
                 {"video, arrow at -20 degrees", 0, -20.f, BigInteger(3000)},
                 {"video, arrow at 40 degrees", 0, 40.f, BigInteger(1000)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyManager::inst().SetMoney(BigInteger(0));
        MoneyManager::inst().SetAdTicketCount(c.tickets);
        AdLabor::SetVideoAvaiable(c.tickets == 0);
        int accepted = 0;
        AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
        ASSERT_NE(ask, nullptr);
        AdForRewardComponent* offer = ask->rewardComponent();
        ASSERT_NE(offer, nullptr);
        Step(0.5f);
        // The arrow where the test wants it; the offered amount follows it every frame.
        offer->turntable().StopTurntable();
        ask->panel()->comForReward->compTurntable->compArrow->SetRotation(c.arrow);
        Engine::Step(0.02f);
        EXPECT_EQ(ask->panel()->comForReward->txtMoney->text(),
                  "+" + VorLabs::VorBigIntExtend::FormatToKMB(c.paid));
        ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
        Step(0.5f);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK_AD)) << "the window closes before the video";
        if (c.tickets == 0) {
            EXPECT_EQ(RewardWindow(), nullptr);
            AdLabor::OnVideoClosed(true);
            Engine::Step(0.02f);
        }
        GetRewardWindow* reward = RewardWindow();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(accepted, 1);
        ASSERT_EQ(reward->rewardData().size(), 1u);
        EXPECT_EQ(reward->rewardData()[0].desc, "+" + VorLabs::VorBigIntExtend::FormatToKMB(c.paid));
        auto* row = dynamic_cast<UI::Game::UIcomRewardItem*>(reward->panel()->lstReward->GetChildAt(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->icon->url(), "Sprites/Reward/Money");
        EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(0)) << "the reward window pays, not the video";
        ASSERT_TRUE(Tap(GetButton(reward)));
        Step(0.5f);
        EXPECT_EQ(MoneyManager::inst().Money(), c.paid);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::GET_REWARD));
    }
}

TEST_F(RewardOffer, WatchingAgainPaysASecondCopyOnlyOnceMore) {
    MoneyManager::inst().SetMoney(BigInteger(0));
    MoneyManager::inst().SetAdTicketCount(2);
    int accepted = 0;
    AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    ask->rewardComponent()->turntable().StopTurntable();  // rests at 0 degrees: factor 5
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    Step(0.5f);
    GetRewardWindow* reward = RewardWindow();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(AgainButton(reward)->visible);
    ASSERT_TRUE(Tap(AgainButton(reward)));
    Step(0.5f);
    // The first copy at the tap, the ticket as the video, and a second window with Get only.
    GetRewardWindow* second = RewardWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(5000));
    EXPECT_FALSE(AgainButton(second)->visible);
    ASSERT_TRUE(Tap(GetButton(second)));
    Step(0.5f);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(10000));
    EXPECT_EQ(MoneyManager::inst().AdTicketCount(), 0);
    EXPECT_EQ(accepted, 1);
}

TEST_F(RewardOffer, ClosingGrantsNothingAndAnUnrewardedVideoGrantsNothing) {
    MoneyManager::inst().SetMoney(BigInteger(0));
    int accepted = 0;
    AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    Step(0.5f);
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnClose));
    Step(0.5f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK_AD));
    EXPECT_EQ(RewardWindow(), nullptr);

    AdLabor::SetVideoAvaiable(true);
    ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    Step(0.5f);
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    Step(0.5f);
    AdLabor::OnVideoClosed(false);
    Step(0.5f);
    EXPECT_EQ(RewardWindow(), nullptr);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(0));
}

TEST_F(RewardOffer, DiamondsShowOnlyGetAndPayTheBoxCount) {
    MoneyManager::inst().SetAdTicketCount(1);
    auto* ask = Open<AskAdWindow>(WindowId::ASK_AD);
    ASSERT_NE(ask, nullptr);
    int accepted = 0;
    ask->SetDiamond(30, Action<>([&] { ++accepted; }), "scn_video_diamond_sign");
    EXPECT_EQ(ask->panel()->comForReward->txtDiamond->text(), "+30");
    EXPECT_EQ(ask->rewardComponent()->acceptAdButton()->adId(), "scn_video_diamond_sign");
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    Step(0.5f);
    GetRewardWindow* reward = RewardWindow();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(AgainButton(reward)->visible);
    const int before = MoneyManager::inst().DiamondCount();
    ASSERT_TRUE(Tap(GetButton(reward)));
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), before + 30);
    EXPECT_EQ(accepted, 1);
}

TEST_F(RewardOffer, TheVehiclePageShowsTheGainAndTheMinutes) {
    struct Case {
        float cur, target, time;
        const char* rate;
        const char* minutes;
    } cases[] = {{4.f, 6.f, 600.f, "+50%", "10 min"}, {0.f, 6.f, 90.f, "+0%", "2 min"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        auto* ask = Open<AskAdWindow>(WindowId::ASK_AD);
        ASSERT_NE(ask, nullptr);
        ask->SetVehicle("2", c.cur, c.target, c.time, Action<>());
        EXPECT_EQ(ask->panel()->AdType->selectedPage(), "Vehicle");
        EXPECT_EQ(ask->panel()->comForVehicle->txtDescSpeedImprovement->text(), c.rate);
        EXPECT_EQ(ask->panel()->comForVehicle->txtTime->text(), c.minutes);
        WindowManager::Close(WindowId::ASK_AD, false);
        Step(0.5f);
    }
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

class EffectOverlay : public GameWindows {};

TEST_F(EffectOverlay, OpensOnDemandAndFliesTheParticlesToTheirEnd) {
    Lines warnings(LogLevel::Warning);
    PlayEffectWindow* overlay = PlayEffectWindow::inst();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(PlayEffectWindow::inst(), overlay) << "stays open once opened";
    // The shipped effect templates: a particle system with an end fixer among its children.
    ASSERT_NE(overlay->moneyEffect(), nullptr) << ::testing::PrintToString(warnings.lines());
    ASSERT_NE(overlay->diamondEffect(), nullptr);
    GameObject* end = GameObject::Create("MoneyCounter");
    overlay->PlayMoneyEffect(Vector2(300.f, 400.f), end);
    auto* fixer = overlay->moneyEffect()->gameObject()->GetComponentInChildren<ParticleEndPosFixer>(true);
    ASSERT_NE(fixer, nullptr);
    EXPECT_EQ(fixer->objEnd.get(), end);
    EXPECT_EQ(overlay->panel()->moneyEffectHolder->LocalToRoot(Vector2(0.f)), Vector2(300.f, 400.f));
    EXPECT_EQ(UIKit::GRoot::inst().topWindow(), overlay);
    // Closed by other means, it opens again when next asked for.
    WindowManager::Close(WindowId::PLAY_EFFECT, false);
    Engine::Step(0.02f);
    EXPECT_NE(PlayEffectWindow::inst(), nullptr);
}

} // namespace
} // namespace uitest

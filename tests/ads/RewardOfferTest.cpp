// The watch-ad button and the reward windows over the shipped package: a ticket or a watched video
// pays the box's money times the turntable's factor through the reward window, watch-again pays a
// second copy, and an offer keeps its reward after its window has gone.
#include "ui/GameWindowsTestSupport.h"
#include "AdRoadKit.h"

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
using adroad::kVideoId;
using Script = adsim::UnitScript;

const std::string kMoneyBox = AdSceneName::SCN_VIDEO_MONEY_BOX;

Script NoFill() { Script s; s.noFill = true; return s; }
// Fills as usual, but only after this many seconds.
Script SlowFill(float seconds) { Script s; s.loadDelay = seconds; return s; }
// The video fills and shows, yet its reward does not come.
Script Skipped() { Script s; s.reward = Script::Reward::Never; return s; }
Script FailsMidShow() { Script s; s.failMidShow = true; return s; }

// The button over the shipped package, on the running ad layer; the network's script for the
// rewarded unit is set before the game starts.
class WatchAdButtonBase : public GameWindows {
protected:
    // A derived fixture must fill script before it calls up to here, because the network gets it
    // first and the game starts right after.
    void SetUp() override {
        adsim::AdNetwork::Script(kVideoId, script);
        GameWindows::SetUp();
        ui = UI::Game::UIbtnAcceptAd::CreateInstance();
        ASSERT_NE(ui, nullptr);
        // The button works on a raw pointer to the component, which the fixture goes on owning.
        button = std::make_unique<AcceptAdButton>(ui.get());
    }
    // Reverse order of SetUp: the button goes before the component it points to, and the component
    // before the windows beneath it.
    void TearDown() override {
        button.reset();
        ui->Dispose();
        ui.reset();
        GameWindows::TearDown();
    }
    // The page of the button's state controller; the tests here meet Unload, Loaded and Ticket.
    std::string Page() const { return ui->State->selectedPage(); }
    Script script;
    std::unique_ptr<UI::Game::UIbtnAcceptAd> ui;
    std::unique_ptr<AcceptAdButton> button;
};

class WatchAdButton : public adroad::WithAdLayer<WatchAdButtonBase> {};

// The first video comes 10 s after the start, so the button is seen both before and after it.
class SlowFirstVideo : public adroad::WithAdLayer<WatchAdButtonBase> {
protected:
    void SetUp() override {
        // Has to come before the call below, which hands the script to the network.
        script = SlowFill(10.f);
        WithAdLayer::SetUp();
    }
};

// Follows one button through no video, a ready video and tickets, then compares it with a second
// button when the only video is used up.
TEST_F(SlowFirstVideo, PagesFollowTicketsAndTheVideoWithoutTheOwner) {
    EXPECT_EQ(Page(), "Unload");
    button->SetAd(kMoneyBox, Action<>(), Action<bool>([](bool) {}));
    ASSERT_FALSE(ADTrader::inst().IsAvaiable(kMoneyBox));
    EXPECT_EQ(Page(), "Unload");
    EXPECT_FALSE(ui->touchable);
    // The fill takes 10 s, so a bound of 15 s leaves room for it.
    ASSERT_TRUE(RunUntilVideo(kMoneyBox, 15.f)) << "the network fills the video";
    EXPECT_EQ(Page(), "Loaded");
    EXPECT_TRUE(ui->touchable);
    // Nothing calls the button between these changes, so it has to follow the ticket count by
    // itself. A ticket takes the page even while a video is ready, and at 0 the page falls back to
    // Loaded.
    MoneyManager::inst().SetAdTicketCount(2);
    EXPECT_EQ(Page(), "Ticket");
    MoneyManager::inst().SetAdTicketCount(0);
    EXPECT_EQ(Page(), "Loaded");
    // Shown again without a scene, it no longer follows the video; a button that keeps its scene does.
    auto otherUi = UI::Game::UIbtnAcceptAd::CreateInstance();
    ASSERT_NE(otherUi, nullptr);
    auto other = std::make_unique<AcceptAdButton>(otherUi.get());
    other->SetAd(kMoneyBox, Action<>(), Action<bool>([](bool) {}));
    EXPECT_EQ(otherUi->State->selectedPage(), "Loaded");
    // Switching off and on again drops the scene, which the empty adId below confirms.
    button->SetActive(false);
    button->SetActive(true);
    // Another offer watches the one video there is.
    AdLabor::ShowVideo(kMoneyBox, Action<bool>([](bool) {}));
    ASSERT_FALSE(ADTrader::inst().IsAvaiable(kMoneyBox));
    EXPECT_EQ(otherUi->State->selectedPage(), "Unload");
    // The page stays Loaded although the video is gone: that stale page is the proof that this
    // button stopped following, while the other one turned to Unload.
    EXPECT_EQ(Page(), "Loaded");
    EXPECT_EQ(button->adId(), "");
    // Same order as in TearDown: the button lets go first, then its component is disposed.
    other->Dispose();
    other.reset();
    otherUi->Dispose();
}

// A ticket pays at once and is spent; a video pays when the network closes it; with neither the
// owner hears "no reward" at once. Each is paid once, however long the network then runs.
struct TapCase {
    const char* name;
    int tickets;
    Script script;
    // What the callbacks have logged 0.02 s after the tap.
    std::vector<std::string> atTap;
    // The whole log once the video has ended and 2 s more have passed; equal to atTap when nothing
    // was left to pay.
    std::vector<std::string> afterTheNetwork;
    int videoShows;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// The fixture does not derive from TestWithParam, so the parameter interface is mixed in beside
// it.
class WatchAdTap : public adroad::WithAdLayer<WatchAdButtonBase>, public ::testing::WithParamInterface<TapCase> {
protected:
    void SetUp() override {
        script = GetParam().script;
        WithAdLayer::SetUp();
    }
};

TEST_P(WatchAdTap, ATicketIsAFinishedVideoAndAVideoPaysWhenItCloses) {
    const TapCase& c = GetParam();
    // Without a fill there is no video to wait for, so the case only makes sure that none is
    // there.
    if (c.script.noFill) {
        ASSERT_FALSE(ADTrader::inst().IsAvaiable(kMoneyBox));
    } else {
        ASSERT_TRUE(RunUntilVideo(kMoneyBox));
    }
    std::vector<std::string> ran;
    MoneyManager::inst().SetAdTicketCount(c.tickets);
    // Both callbacks write to one list, so the comparison also checks their order: the tap comes
    // before the reward.
    button->SetAd(kMoneyBox, Action<>([&] { ran.push_back("tap"); }),
                  Action<bool>([&](bool r) { ran.push_back(std::string("reward ") + (r ? "1" : "0")); }));
    button->OnClick();
    Step(0.02f);
    EXPECT_EQ(ran, c.atTap);
    // Must hold in the ticket and no-fill cases too, where no video was started.
    EXPECT_TRUE(RunUntilVideoEnds());
    Step(2.f);
    // A reward paid twice would show up here as an extra entry.
    EXPECT_EQ(ran, c.afterTheNetwork);
    EXPECT_EQ(MoneyManager::inst().AdTicketCount(), 0);
    EXPECT_EQ(videoShows, c.videoShows);
}

// ATicketBeforeAReadyVideo has both means at hand, one ticket and a filled video, and expects 0
// shows: the ticket is used first. The last argument makes each name part of the test's name, so
// names must differ and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Owners, WatchAdTap,
    ::testing::Values(TapCase{"ATicket", 1, NoFill(), {"tap", "reward 1"}, {"tap", "reward 1"}, 0},
                      TapCase{"ATicketBeforeAReadyVideo", 1, Script{}, {"tap", "reward 1"}, {"tap", "reward 1"}, 0},
                      TapCase{"AVideo", 0, Script{}, {"tap"}, {"tap", "reward 1"}, 1},
                      TapCase{"NothingToShow", 0, NoFill(), {"tap", "reward 0"}, {"tap", "reward 0"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The empty reward callback is what marks an owner with nothing to give; the tap callback still
// has to run.
TEST_F(WatchAdButton, AnOwnerWithNoRewardToGiveCostsNoTicketAndNoVideo) {
    // The egg shop's gold egg with a full bag: the tap only says the bag is full.
    const std::string scene = AdSceneName::SCN_VIDEO_GOLD_EGG;
    ASSERT_TRUE(RunUntilVideo(scene));
    struct Case {
        const char* name;
        int tickets;
    } cases[] = {{"with a ticket", 1}, {"without one", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyManager::inst().SetAdTicketCount(c.tickets);
        int taps = 0;
        button->SetAd(scene, Action<>([&] { ++taps; }), Action<bool>());
        button->OnClick();
        Step(1.f);
        EXPECT_EQ(taps, 1);
        // Unchanged in both cases, 1 stays 1 and 0 stays 0.
        EXPECT_EQ(MoneyManager::inst().AdTicketCount(), c.tickets);
        EXPECT_EQ(videoShows, 0);
        // No ad was begun at all, as opposed to one begun and already finished.
        EXPECT_EQ(AdLabor::adState(), AdLabor::EnumAdState::None);
        EXPECT_TRUE(ADTrader::inst().IsAvaiable(scene)) << "the video is still there for the next offer";
    }
}

class RewardOfferBase : public GameWindows {
protected:
    void SetUp() override {
        adsim::AdNetwork::Script(kVideoId, script);
        GameWindows::SetUp();
    }
    // The callback keeps the pointer, so the caller's counter must outlive the window. Returns
    // null when the window did not open.
    AskAdWindow* OpenMoneyBox(int money, int* accepted) {
        auto* ask = Open<AskAdWindow>(WindowId::ASK_AD);
        if (ask != nullptr) ask->SetMoney(BigInteger(money), Action<>([accepted] { ++*accepted; }));
        return ask;
    }
    // Null while the reward window is not open, which the tests use as their check for no reward
    // yet.
    static GetRewardWindow* RewardWindow() { return WindowManager::GetWindow<GetRewardWindow>(WindowId::GET_REWARD); }
    // The buttons are looked up by name among the list's children, so a renamed child in the
    // package breaks these two helpers.
    static UIKit::GObject* GetButton(GetRewardWindow* w) { return w->panel()->lstButton->GetChild("btnGet"); }
    static UIKit::GObject* AgainButton(GetRewardWindow* w) { return w->panel()->lstButton->GetChild("btnAcceptAd"); }
    Script script;
};

class RewardOffer : public adroad::WithAdLayer<RewardOfferBase> {};

// Only the size of the angle counts, not its sign: below 10 degrees pays 5, from 10 to below 33
// pays 3, and from 33 on pays 1. The pairs 9.9 and 10, 32.9 and 33 pin both borders.
TEST(TurntableTest, TheFactorUnderTheArrow) {
    struct Case {
        float rotation;
        int factor;
    } cases[] = {{0.f, 5}, {9.9f, 5}, {10.f, 3}, {20.f, 3}, {-20.f, 3}, {32.9f, 3}, {33.f, 1}, {-40.f, 1}, {45.f, 1}, {60.f, 1}};
    for (const Case& c : cases) EXPECT_EQ(TurntableComponent::FactorOf(c.rotation), c.factor) << c.rotation;
}

// Takes a box of 1000 through offer, tap, video or ticket, and reward window. At 5 degrees the
// factor is 5 and 5000 is paid; at -20 it is 3, so 3000; at 40 it is 1, so 1000.
TEST_F(RewardOffer, ATicketOrAVideoPaysTheMoneyTimesTheFactorAtTheTap) {
    struct Case {
        const char* name;
        int tickets;
        float arrow;
        BigInteger paid;
    } cases[] = {{"ticket, arrow at 5 degrees", 1, 5.f, BigInteger(5000)},
                 {"video, arrow at -20 degrees", 0, -20.f, BigInteger(3000)},
                 {"video, arrow at 40 degrees", 0, 40.f, BigInteger(1000)}};
    // videoShows runs on over all cases, so the expected total is carried along and raised only in
    // the video cases.
    int shows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from zero lets the balance at the end be compared directly with the paid
        // amount.
        MoneyManager::inst().SetMoney(BigInteger(0));
        MoneyManager::inst().SetAdTicketCount(c.tickets);
        // A video is ready in every case: a ticket goes first all the same.
        ASSERT_TRUE(RunUntilVideo(kMoneyBox));
        int accepted = 0;
        AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
        ASSERT_NE(ask, nullptr);
        AdForRewardComponent* offer = ask->rewardComponent();
        ASSERT_NE(offer, nullptr);
        Step(0.5f);
        // The arrow where the test wants it; the offered amount follows it every frame.
        offer->turntable().StopTurntable();
        ask->panel()->comForReward->compTurntable->compArrow->SetRotation(c.arrow);
        // One frame, so that the amount text picks up the new angle.
        Engine::Step(0.02f);
        EXPECT_EQ(ask->panel()->comForReward->txtMoney->text(),
                  "+" + VorLabs::VorBigIntExtend::FormatToKMB(c.paid));
        ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
        Step(0.5f);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK_AD)) << "the window closes before the video";
        if (c.tickets == 0) {
            EXPECT_EQ(videoShows, ++shows);
            EXPECT_EQ(RewardWindow(), nullptr) << "not while the video plays";
            ASSERT_TRUE(RunUntilVideoEnds());
            Step(0.02f);
        } else {
            EXPECT_EQ(videoShows, shows) << "the ticket is the video";
        }
        GetRewardWindow* reward = RewardWindow();
        ASSERT_NE(reward, nullptr);
        // The owner is told by the time the reward window is up, before Get has been tapped.
        EXPECT_EQ(accepted, 1);
        // Exactly one reward, whose text already carries the multiplied amount.
        ASSERT_EQ(reward->rewardData().size(), 1u);
        EXPECT_EQ(reward->rewardData()[0].desc, "+" + VorLabs::VorBigIntExtend::FormatToKMB(c.paid));
        auto* row = dynamic_cast<UI::Game::UIcomRewardItem*>(reward->panel()->lstReward->GetChildAt(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->icon->url(), "Sprites/Reward/Money");
        EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(0)) << "the reward window pays, not the video";
        ASSERT_TRUE(Tap(GetButton(reward)));
        Step(0.5f);
        // Only the tap on Get brings the money in, and it is the amount that was offered.
        EXPECT_EQ(MoneyManager::inst().Money(), c.paid);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::GET_REWARD));
        EXPECT_EQ(MoneyManager::inst().AdTicketCount(), 0);
    }
}

// Two tickets stand in for both videos: the first pays the offer and the second pays for watching
// again. With factor 5 the money goes from 0 to 5000 at the second tap and to 10000 after Get in
// the second window.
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
    // The button must be showing here, so that its absence in the second window means something.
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
    // The second copy does not call the owner back again.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(videoShows, 0);
}

// The same path with real videos, so the second window can come only after the second video has
// closed.
TEST_F(RewardOffer, WatchingAgainByVideoPaysTheSecondCopyWhenItCloses) {
    MoneyManager::inst().SetMoney(BigInteger(0));
    int accepted = 0;
    ASSERT_TRUE(RunUntilVideo(kMoneyBox));
    AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    ask->rewardComponent()->turntable().StopTurntable();  // factor 5
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    ASSERT_TRUE(RunUntilVideoEnds());
    Step(0.1f);
    GetRewardWindow* reward = RewardWindow();
    ASSERT_NE(reward, nullptr);
    // The closed video is loaded again for the watch-again button.
    ASSERT_TRUE(RunUntilVideo(AdSceneName::SCN_VIDEO_MONEY_BOX_DOUBLE));
    ASSERT_TRUE(Tap(AgainButton(reward)));
    Step(0.5f);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(5000)) << "the first copy at the tap";
    EXPECT_EQ(RewardWindow(), nullptr) << "the second waits for its video";
    ASSERT_TRUE(RunUntilVideoEnds());
    Step(0.1f);
    GetRewardWindow* second = RewardWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(AgainButton(second)->visible);
    ASSERT_TRUE(Tap(GetButton(second)));
    Step(0.5f);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(10000));
    // One video for the offer and one for the second copy.
    EXPECT_EQ(videoShows, 2);
    EXPECT_EQ(accepted, 1);
}

// Both a ticket and a video are ready, so closing could have spent either; neither may be used.
TEST_F(RewardOffer, ClosingTheOfferGrantsNothing) {
    MoneyManager::inst().SetMoney(BigInteger(0));
    MoneyManager::inst().SetAdTicketCount(1);
    ASSERT_TRUE(RunUntilVideo(kMoneyBox));
    int accepted = 0;
    AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    Step(0.5f);
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnClose));
    // Long enough for a late reward or video to show itself before the checks.
    Step(5.f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::ASK_AD));
    EXPECT_EQ(RewardWindow(), nullptr);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(0));
    // The ticket is still there for another offer.
    EXPECT_EQ(MoneyManager::inst().AdTicketCount(), 1);
    EXPECT_EQ(videoShows, 0);
}

// The network shows the video but gives no reward: skipped, or broken off in the middle.
struct UnrewardedCase {
    const char* name;
    Script script;
};

// Prints the case by name in failure messages.
void PrintTo(const UnrewardedCase& c, std::ostream* os) { *os << c.name; }

class UnrewardedVideo : public adroad::WithAdLayer<RewardOfferBase>,
                        public ::testing::WithParamInterface<UnrewardedCase> {
protected:
    void SetUp() override {
        // Set before the base SetUp, which passes it to the network.
        script = GetParam().script;
        WithAdLayer::SetUp();
    }
};

// The offer is accepted and the video does run, so the missing reward comes from how the show
// ended.
TEST_P(UnrewardedVideo, GrantsNothing) {
    MoneyManager::inst().SetMoney(BigInteger(0));
    ASSERT_TRUE(RunUntilVideo(kMoneyBox));
    int accepted = 0;
    AskAdWindow* ask = OpenMoneyBox(1000, &accepted);
    ASSERT_NE(ask, nullptr);
    Step(0.5f);
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    Step(0.5f);
    // Without this the checks below would also pass if no video had been shown.
    EXPECT_EQ(videoShows, 1);
    ASSERT_TRUE(RunUntilVideoEnds());
    Step(5.f);
    EXPECT_EQ(RewardWindow(), nullptr);
    // The owner is not told either, so it cannot mistake the offer for an accepted one.
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(MoneyManager::inst().Money(), BigInteger(0));
}

// One case ends without the network's reward, the other breaks off during the show; both must
// leave the money at 0.
INSTANTIATE_TEST_SUITE_P(Shows, UnrewardedVideo,
                         ::testing::Values(UnrewardedCase{"Skipped", Skipped()},
                                           UnrewardedCase{"FailsMidShow", FailsMidShow()}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ticket makes the tap pay without a video. Diamonds are not multiplied: a box of 30 shows +30
// and pays 30.
TEST_F(RewardOffer, DiamondsShowOnlyGetAndPayTheBoxCount) {
    MoneyManager::inst().SetAdTicketCount(1);
    auto* ask = Open<AskAdWindow>(WindowId::ASK_AD);
    ASSERT_NE(ask, nullptr);
    int accepted = 0;
    ask->SetDiamond(30, Action<>([&] { ++accepted; }), "scn_video_diamond_sign");
    EXPECT_EQ(ask->panel()->comForReward->txtDiamond->text(), "+30");
    // The scene given to SetDiamond must reach the button, because that is the scene it asks for a
    // video.
    EXPECT_EQ(ask->rewardComponent()->acceptAdButton()->adId(), "scn_video_diamond_sign");
    ASSERT_TRUE(Tap(ask->panel()->comForReward->btnAcceptAd));
    Step(0.5f);
    GetRewardWindow* reward = RewardWindow();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(AgainButton(reward)->visible);
    // The starting count is not set by this test, so the gain is measured against it.
    const int before = MoneyManager::inst().DiamondCount();
    ASSERT_TRUE(Tap(GetButton(reward)));
    // No step lies between the tap and this check: the diamonds are paid within the tap itself.
    EXPECT_EQ(MoneyManager::inst().DiamondCount(), before + 30);
    EXPECT_EQ(accepted, 1);
}

// From 4 to 6 is a gain of 2 on 4, so +50%, and 600 s are 10 min. A current value of 0 leaves
// nothing to divide by and shows +0%; 90 s are one and a half minutes and show as 2 min.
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
        // Closed so that the next case starts with the window opened again.
        WindowManager::Close(WindowId::ASK_AD, false);
        Step(0.5f);
    }
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

// No ad layer is mixed in, since the overlay is tested without any ad.
class EffectOverlay : public GameWindows {};

TEST_F(EffectOverlay, OpensOnDemandAndFliesTheParticlesToTheirEnd) {
    // Gathers warnings from here on, so that a missing effect template fails with the logged
    // reason.
    Lines warnings(LogLevel::Warning);
    PlayEffectWindow* overlay = PlayEffectWindow::inst();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(PlayEffectWindow::inst(), overlay) << "stays open once opened";
    // The shipped effect templates: a particle system with an end fixer among its children.
    ASSERT_NE(overlay->moneyEffect(), nullptr) << ::testing::PrintToString(warnings.lines());
    ASSERT_NE(overlay->diamondEffect(), nullptr);
    GameObject* end = GameObject::Create("MoneyCounter");
    // The point is given in root coordinates; the particles' target is a game object passed
    // separately.
    overlay->PlayMoneyEffect(Vector2(300.f, 400.f), end);
    auto* fixer = overlay->moneyEffect()->gameObject()->GetComponentInChildren<ParticleEndPosFixer>(true);
    ASSERT_NE(fixer, nullptr);
    // The end object must arrive at the fixer inside the effect, which is what steers the
    // particles to it.
    EXPECT_EQ(fixer->objEnd.get(), end);
    // The holder's own origin, turned back into root coordinates, has to land on the point asked
    // for.
    EXPECT_EQ(overlay->panel()->moneyEffectHolder->LocalToRoot(Vector2(0.f)), Vector2(300.f, 400.f));
    // On top of the other windows, so that they do not cover the effect.
    EXPECT_EQ(UIKit::GRoot::inst().topWindow(), overlay);
    // Closed by other means, it opens again when next asked for.
    WindowManager::Close(WindowId::PLAY_EFFECT, false);
    Engine::Step(0.02f);
    // Checked only for not being null, as the reopened overlay need not be the same object.
    EXPECT_NE(PlayEffectWindow::inst(), nullptr);
}

} // namespace
} // namespace uitest

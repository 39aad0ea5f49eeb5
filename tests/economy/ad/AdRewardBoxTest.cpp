/*
 * Drives reward boxes through simulated time and checks when they show, what they offer and what a
 * finished ad does to them. MakeBox builds the scene objects, Run advances the engine in
 * half-second steps, and PlayerStops fires the box's trigger, which opens the ask-ad window that
 * Window() returns. Calling OnAdClose on that window carries the result back to the controller.
 * The tests rest on one timetable: 10 s hidden, then 10 s shown. Features, windows and the
 * player's income are shared state, so a test sets them up before the time that depends on them
 * runs.
 */
#include "WalletTestSupport.h"

#include "ads/game/AdSceneName.h"
#include "ads/game/AskAdWindow.h"
#include "core/text/GameText.h"
#include "core/components/MutualTrigger.h"
#include "economy/ad/AdRewardBox.h"
#include "economy/ad/AdRewardBoxController.h"
#include "economy/ad/AdRewardConfig.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/VehicleManager.h"
#include "library/VorBigIntExtend.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/WindowManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <string>
#include <vector>

using namespace GameLogic::Ad;
using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;

namespace {

// A reward box as the scene holds it: the offer and the controller on one object, its appear
// points under "AppearPoints", and the box with its label and trigger.
struct BoxWorld {
    AdRewardBoxController* controller = nullptr;
    IAdRewardConfig* config = nullptr;
    GameObject* boxObject = nullptr;
    MutualTrigger* trigger = nullptr;

    // The box is reached through the controller, so this is what the controller itself found, not
    // what MakeBox created.
    AdRewardBox* box() const { return controller->box(); }
    // Fires the stop event directly, whether or not the trigger is enabled, so a stop can also be
    // sent to a hidden box. Needs a box made with withBox, since trigger is null otherwise.
    void PlayerStops() const { trigger->onFirstStop.Invoke(); }
};

class AdRewardBoxes : public wallettest::WalletFixture {
protected:
    // One half is exact in binary floating point, so timers summed from it can be compared with
    // plain equality.
    static constexpr float Step = 0.5f;

    void SetUp() override {
        WalletFixture::SetUp();
        RegisterAskAd();
    }
    void TearDown() override {
        // Windows are kept by the static WindowManager, so one left open here would be found by
        // the next test.
        WindowManager::ResetForTests();
        WalletFixture::TearDown();
    }

    // Builds root, points, box, offer and controller, in that order. Config is the offer's type,
    // or void for a controller without an offer; withBox false leaves boxObject and trigger null.
    // The offer comes back typed through out, so a test can still change its fields before the
    // first Run. No time passes in here.
    template <class Config>
    BoxWorld MakeBox(const std::vector<Vector3>& points, bool withBox = true, Config** out = nullptr) {
        GameObject* root = GameObject::Create("AdBox");
        GameObject* pointRoot = GameObject::Create("AppearPoints");
        pointRoot->transform()->SetParent(root->transform(), false);
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* p = GameObject::Create("Point" + std::to_string(i));
            p->transform()->SetParent(pointRoot->transform(), false);
            // The position is set after parenting, and the index order of points is the order of
            // the children, which decides ties in GetClosePoint.
            p->transform()->SetPosition(points[i]);
        }
        BoxWorld w;
        if (withBox) {
            w.boxObject = GameObject::Create("Box");
            w.boxObject->transform()->SetParent(root->transform(), false);
            GameObject* label = GameObject::Create("Label");
            label->transform()->SetParent(w.boxObject->transform(), false);
            label->AddComponent<TextMesh>();
            GameObject* volume = GameObject::Create("Trigger");
            volume->transform()->SetParent(w.boxObject->transform(), false);
            w.trigger = volume->AddComponent<MutualTrigger>();
            w.boxObject->AddComponent<Animator>();
            // Added last on this object, when its label, trigger and animator already exist for it
            // to find.
            w.boxObject->AddComponent<AdRewardBox>();
        }
        // The branch is dropped at compile time for void, for which AddComponent could not be
        // instantiated.
        if constexpr (!std::is_same_v<Config, void>) {
            Config* config = root->AddComponent<Config>();
            w.config = config;
            if (out != nullptr) *out = config;
        }
        // The controller comes after the offer and the box, so whatever it looks up on being added
        // is already there.
        w.controller = root->AddComponent<AdRewardBoxController>();
        return w;
    }

    // Rounds up to whole steps: 9.5 s makes 19 steps and 10 s makes 20. The small tolerance keeps
    // a sum that lands just under its target from causing one step too many.
    static void Run(float seconds) {
        for (float t = 0.f; t < seconds - 1e-4f; t += Step) Engine::Step(Step);
    }

    // The binder has to be bound and the window id registered before a stop can open the window.
    // SetUp does this once, and ResetWindows repeats it because a reset forgets the registration
    // too.
    static void RegisterAskAd() {
        UI::Preload::PreloadBinder::BindAll();
        WindowManager::Register(WindowId::ASK_AD, "Preload", BinderTypeOf<UI::Preload::PreloadBinder>(),
                                SkinTypeOf<UI::Preload::UIFullBannerRootFrame>(), WindowTypeOf<AskAdWindow>(), false);
    }
    // Forgets every window, so the next stop opens a fresh one.
    static void ResetWindows() {
        WindowManager::ResetForTests();
        RegisterAskAd();
    }

    // Null when no ask-ad window has been opened since the last reset; tests use that to prove
    // that a stop opened nothing.
    static AskAdWindow* Window() { return WindowManager::GetWindow<AskAdWindow>(WindowId::ASK_AD); }
};

// A running box is hidden for its interval, then shown for its time, and so on, whatever it offers.
TEST_F(AdRewardBoxes, RunningBoxesCycleBetweenHiddenAndShown) {
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Vehicle);
    DiamondRewardConfig* diamond = nullptr;
    std::vector<BoxWorld> boxes = {
        MakeBox<MoneyRewardConfig>({Vector3(0.f)}),
        MakeBox<DiamondRewardConfig>({Vector3(0.f)}, true, &diamond),
        MakeBox<VehicleRewardConfig>({Vector3(0.f)}),
    };
    // Set before the first step, so that this box too depends on a feature that was unlocked
    // above.
    diamond->_unlockFeature = FeatureEnum::Ad_Vehicle;

    // Each wait is relative to the one before. The sums are 0.5, 9.5, 10, 19.5, 20, 29.5 and 30 s,
    // so every change of state is checked half a second before it is due and again at the moment
    // it happens.
    struct Phase {
        float after;
        EnumBoxState state;
    } phases[] = {{Step, EnumBoxState::Disappear}, {9.f, EnumBoxState::Disappear}, {0.5f, EnumBoxState::Exist},
                  {9.5f, EnumBoxState::Exist},     {0.5f, EnumBoxState::Disappear}, {9.5f, EnumBoxState::Disappear},
                  {0.5f, EnumBoxState::Exist}};
    float elapsed = 0.f;
    for (const Phase& phase : phases) {
        Run(phase.after);
        elapsed += phase.after;
        for (size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE("box " + std::to_string(i) + " at " + std::to_string(elapsed) + " s");
            const BoxWorld& w = boxes[i];
            ASSERT_EQ(w.controller->boxState(), phase.state);
            // The object stays active even while hidden. Hiding works through the display flag and
            // the trigger, in contrast to a locked box, whose object is inactive.
            EXPECT_TRUE(w.boxObject->activeSelf());
            const bool shown = phase.state == EnumBoxState::Exist;
            EXPECT_EQ(w.box()->isDisplay(), shown);
            EXPECT_EQ(w.trigger->enabled(), shown);
        }
    }
}

TEST_F(AdRewardBoxes, ALockedBoxWaitsForItsFeature) {
    BoxWorld w = MakeBox<MoneyRewardConfig>({Vector3(0.f)});
    // Three times the hidden interval, to show that a locked box does not move on with time alone.
    Run(30.f);
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Lock);
    EXPECT_FALSE(w.boxObject->activeSelf());

    // Another box's feature must not unlock this one.
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_Vehicle);
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Lock);

    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
    // The state changes within the unlock call itself, with no engine step in between.
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Disappear);
    EXPECT_TRUE(w.boxObject->activeSelf());
    // The wait counts from the unlock: the 30 s spent locked earn nothing, so the box is still
    // hidden at 9.5 s and shown at 10 s.
    Run(9.5f);
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Disappear);
    Run(0.5f);
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Exist);
}

// Hearing its feature again changes nothing on a running box: a shown box that unlocked again
// would stay shown while counting as hidden, and its next showing would attach the stop handler a
// second time (two ask-ad windows for one stop).
TEST_F(AdRewardBoxes, ARunningBoxIgnoresItsFeatureAgain) {
    // One case is half a second into the hidden wait, the other half a second into the first
    // showing (10.5 s).
    struct Case {
        float after;
        EnumBoxState state;
    } cases[] = {{Step, EnumBoxState::Disappear}, {10.f + Step, EnumBoxState::Exist}};
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        BoxWorld w = MakeBox<MoneyRewardConfig>({Vector3(0.f)});
        Run(c.after);
        ASSERT_EQ(w.controller->boxState(), c.state);
        const float timer = w.controller->timer();
        // Raises the event directly, because the feature is already unlocked and only the
        // announcement is to be repeated.
        GameLogic::MsgType::ON_FEATURE_UNLOCKED.SafeInvoke(FeatureEnum::Ad_MoneyBox);
        EXPECT_EQ(w.controller->boxState(), c.state);
        // An unlock handled twice would restart the wait, which shows as a changed timer even
        // where the state looks the same.
        EXPECT_EQ(w.controller->timer(), timer);
        EXPECT_EQ(w.box()->isDisplay(), c.state == EnumBoxState::Exist);
        // On through a hidden spell to the next showing: one stop handler, as after any showing.
        for (int i = 0; i < 100 && w.controller->boxState() == EnumBoxState::Exist; ++i) Run(Step);
        // The cap of 100 steps is 50 s, well beyond one 10 s spell, so a box that got stuck fails
        // the checks below instead of hanging the test.
        for (int i = 0; i < 100 && w.controller->boxState() == EnumBoxState::Disappear; ++i) Run(Step);
        EXPECT_TRUE(w.box()->isDisplay());
        EXPECT_EQ(w.box()->OnPlayerTriggerBox.Count(), 1u);
        // Destroyed before the next case, so that only one box hears the next announcement.
        Object::DestroyImmediate(w.controller->gameObject());
    }
}

TEST_F(AdRewardBoxes, TheBoxAppearsAtThePointNearestThePlayer) {
    auto* player = MakePlayer();
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
    BoxWorld w = MakeBox<MoneyRewardConfig>({Vector3(0.f), Vector3(10.f, 0.f, 0.f), Vector3(-10.f, 0.f, 0.f)});
    // The player has to stand here before the box appears, since the point is chosen for the
    // showing. From (8, 0, 1) the point at x = 10 is about 2.2 away and the origin about 8.1.
    player->transform()->SetPosition(Vector3(8.f, 0.f, 1.f));
    Run(10.f);
    ASSERT_EQ(w.controller->boxState(), EnumBoxState::Exist);
    EXPECT_EQ(w.boxObject->transform()->position(), Vector3(10.f, 0.f, 0.f));

    // Distances use all the axes: from (-6, 0, 3) the point at x = -10 is 5 away and the origin
    // about 6.7. From x = 5 both the origin and x = 10 are 5 away, and the origin wins as the
    // first child.
    struct Case {
        Vector3 from;
        Vector3 expected;
    } cases[] = {
        {Vector3(9.f, 0.f, 0.f), Vector3(10.f, 0.f, 0.f)},
        {Vector3(-6.f, 0.f, 3.f), Vector3(-10.f, 0.f, 0.f)},
        {Vector3(1.f, 5.f, 0.f), Vector3(0.f)},
        {Vector3(5.f, 0.f, 0.f), Vector3(0.f)},   // a tie goes to the first point
        {Vector3(-5.f, 0.f, 0.f), Vector3(0.f)},
    };
    for (const Case& c : cases) {
        Transform* point = w.controller->GetClosePoint(c.from);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->position(), c.expected) << c.from.x << "," << c.from.y << "," << c.from.z;
    }
}

TEST_F(AdRewardBoxes, WithoutAppearPointsNoPointIsNearest) {
    // The AppearPoints object still exists here, but it has no children.
    BoxWorld w = MakeBox<VehicleRewardConfig>({});
    Run(Step);
    EXPECT_EQ(w.controller->GetClosePoint(Vector3(0.f)), nullptr);
    // Having no point to move to must not stop the cycle: the box is shown all the same.
    Run(10.f);
    EXPECT_EQ(w.controller->boxState(), EnumBoxState::Exist);
}

TEST_F(AdRewardBoxes, TheMoneyBoxOffersItsFactorOfTheIncome) {
    totals.earnPerSecond = 1234.0;
    // Setting the total alone changes nothing the offer can see; the manager has to recalculate
    // the player's income from it.
    GameLogic::MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
    FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
    MoneyRewardConfig* config = nullptr;
    BoxWorld w = MakeBox<MoneyRewardConfig>({Vector3(0.f)}, true, &config);
    config->moneyFactor = 60.f;
    Run(10.f);
    ASSERT_EQ(w.controller->boxState(), EnumBoxState::Exist);
    // 1234 per second times a factor of 60 gives 74040. The label shows the same amount in its
    // short format, and the window receives the exact number.
    EXPECT_EQ(config->CalculateRewardMoney(), BigInteger(74040));
    EXPECT_EQ(w.box()->text(), "+" + VorLabs::VorBigIntExtend::FormatToKMB(BigInteger(74040)));

    w.PlayerStops();
    AskAdWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->page(), AskAdWindow::Page::Money);
    EXPECT_EQ(window->money(), BigInteger(74040));
    EXPECT_EQ(window->adSceneName(), AdSceneName::SCN_VIDEO_MONEY_BOX);
}

TEST_F(AdRewardBoxes, AnIncomeTooLargeForAnIntegerOffersNothingAndSaysSo) {
    totals.earnPerSecond = 1234.0;
    GameLogic::MoneyManager::inst().RecalculatePlayerGetMoneyPerSecond();
    MoneyRewardConfig* config = nullptr;
    MakeBox<MoneyRewardConfig>({Vector3(0.f)}, true, &config);
    // 1234 times infinity stays infinite and has no integer value, so the offer falls back to 0.
    config->moneyFactor = std::numeric_limits<float>::infinity();
    EXPECT_EQ(config->CalculateRewardMoney(), BigInteger(0));
    // Exactly one error, from the single call above; no time has run, so the controller has asked
    // for nothing.
    EXPECT_EQ(Count(LogLevel::Error, "MoneyRewardConfig reward money is not a finite number"), 1);
}

TEST_F(AdRewardBoxes, TheDiamondBoxNamesItsAdSceneBySign) {
    struct Case {
        bool isForSign;
        const char* scene;
    } cases[] = {{true, AdSceneName::SCN_VIDEO_DIAMOND_SIGN}, {false, AdSceneName::SCN_VIDEO_DIAMOND_BOX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        DiamondRewardConfig* config = nullptr;
        BoxWorld w = MakeBox<DiamondRewardConfig>({Vector3(0.f)}, true, &config);
        // Chosen before any time runs. The flag changes just the ad scene's name, while page,
        // label and amount are the same in both cases.
        config->_isForSign = c.isForSign;
        Run(10.f + Step);
        ASSERT_EQ(w.controller->boxState(), EnumBoxState::Exist);
        EXPECT_EQ(w.box()->text(), "+20");
        w.PlayerStops();
        AskAdWindow* window = Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->page(), AskAdWindow::Page::Diamond);
        EXPECT_EQ(window->diamond(), 20);
        EXPECT_EQ(window->adSceneName(), c.scene);
        Object::DestroyImmediate(w.controller->gameObject());
        // Without this the next case could read the window of the previous one.
        ResetWindows();
    }
}

TEST_F(AdRewardBoxes, TheVehicleBoxRunsFromTheStartAndOffersItsVehicle) {
    VehicleRewardConfig* config = nullptr;
    BoxWorld w = MakeBox<VehicleRewardConfig>({Vector3(0.f)}, true, &config);
    config->vehicleId = "BalanceCar";
    // No feature is unlocked in this test: the vehicle offer needs none by default, so its hidden
    // wait starts at once.
    Run(10.f);
    ASSERT_EQ(w.controller->boxState(), EnumBoxState::Exist);
    EXPECT_EQ(w.box()->text(), GameText::TIP_VEHICLE_AD());

    w.PlayerStops();
    AskAdWindow* window = Window();
    ASSERT_NE(window, nullptr);
    const auto& vehicles = GameLogic::Player::VehicleManager::inst();
    // Speeds are read from the manager rather than written as numbers, so the check follows the
    // vehicle data.
    const float cur = vehicles.GetCurVehicleSpeed();
    const float target = vehicles.GetVehicleSpeed("BalanceCar");
    EXPECT_EQ(window->page(), AskAdWindow::Page::Vehicle);
    EXPECT_EQ(window->vehicleKey(), "BalanceCar");
    EXPECT_EQ(window->vehicleTime(), 300.f);
    // The ride time is in seconds and the window shows whole minutes: 300 / 60 = 5.
    EXPECT_EQ(window->minutes(), 5);
    // The current speed is the divisor below.
    ASSERT_GT(cur, 0.f);
    // The gain is a rounded percentage of the current speed: going from 4 to 5 would give 25.
    EXPECT_EQ(window->speedImprovement(), static_cast<int>(std::lround((target - cur) / cur * 100.0)));
}

// A reward hides the box at once and starts the hidden wait anew; a window closed without one
// leaves the box shown.
TEST_F(AdRewardBoxes, ARewardHidesTheBoxAtOnce) {
    struct Case {
        bool rewarded;
        EnumBoxState after;
    } cases[] = {{false, EnumBoxState::Exist}, {true, EnumBoxState::Disappear}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewarded ? "rewarded" : "not rewarded");
        BoxWorld w = MakeBox<VehicleRewardConfig>({Vector3(0.f)});
        // 4 s into the showing, so the timer is not 0 and a restart of the wait can be told from
        // no change.
        Run(10.f + 4.f);
        ASSERT_EQ(w.controller->boxState(), EnumBoxState::Exist);
        w.PlayerStops();
        AskAdWindow* window = Window();
        ASSERT_NE(window, nullptr);
        window->OnAdClose(c.rewarded);
        EXPECT_EQ(w.controller->boxState(), c.after);
        if (c.rewarded) {
            EXPECT_EQ(w.controller->timer(), 0.f);
            EXPECT_FALSE(w.box()->isDisplay());
            EXPECT_FALSE(w.trigger->enabled());
            // The stop handler left with the hide: a stale notice opens nothing.
            // The accept action runs once: a second close of the same video changes nothing.
            Run(Step);
            window->OnAdClose(true);
            // Half a second has passed since the reward. Had the second close run the action
            // again, the timer would be back at 0.
            EXPECT_EQ(w.controller->timer(), Step);
            // The old window must be forgotten first, or Window() would return it and hide whether
            // the stop opened a new one.
            ResetWindows();
            w.PlayerStops();
            EXPECT_EQ(Window(), nullptr);
            Run(9.f);  // 9.5 s hidden so far
            EXPECT_EQ(w.controller->boxState(), EnumBoxState::Disappear);
            // The tenth second since the reward, not since the showing would have ended.
            Run(0.5f);
            EXPECT_EQ(w.controller->boxState(), EnumBoxState::Exist);
        } else {
            EXPECT_TRUE(w.box()->isDisplay());
        }
        Object::DestroyImmediate(w.controller->gameObject());
        ResetWindows();
    }
}

TEST_F(AdRewardBoxes, ARewardAfterTheBoxIsGoneRunsNothing) {
    BoxWorld w = MakeBox<VehicleRewardConfig>({Vector3(0.f)});
    Run(10.f);
    w.PlayerStops();
    AskAdWindow* window = Window();
    ASSERT_NE(window, nullptr);
    // The window outlives the box, so it still holds the action that was to hide it.
    Object::DestroyImmediate(w.controller->gameObject());
    window->OnAdClose(true);
    // There is no state left to compare; the check is that the close returns without touching the
    // destroyed controller.
    SUCCEED();
}

TEST_F(AdRewardBoxes, AMissingOfferOrBoxIsLoggedAndTheControllerStaysLocked) {
    struct Case {
        bool withConfig;
        bool withBox;
        const char* error;
    } cases[] = {{false, true, "AdRewardBoxController config is null"},
                 {true, false, "AdRewardBoxController box is null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The offer is a template argument, so the choice between having one and having none needs
        // two calls.
        BoxWorld w = c.withConfig ? MakeBox<VehicleRewardConfig>({Vector3(0.f)}, c.withBox)
                                  : MakeBox<void>({Vector3(0.f)}, c.withBox);
        Run(30.f);
        EXPECT_EQ(w.controller->boxState(), EnumBoxState::Lock);
        // At least one line, since how often the controller repeats the complaint is left open.
        EXPECT_GE(Count(LogLevel::Error, c.error), 1);
        if (!c.withConfig) {
            // With no offer there is no feature to wait for, so an unlock must not start the box
            // either.
            FeatureManager::inst().UnlockFeature(FeatureEnum::Ad_MoneyBox);
            EXPECT_EQ(w.controller->boxState(), EnumBoxState::Lock);
        }
        Object::DestroyImmediate(w.controller->gameObject());
    }
}

} // namespace

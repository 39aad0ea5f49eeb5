// Controllers and gears, transitions, tweens and timers on the toolkit's clock, and Dispose.
#include "ToolkitTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Transition.h"

#include <string>
#include <vector>

using namespace UIKit;

namespace {

// Checks controllers, gears, transitions, tweens and timers by advancing the toolkit clock in
// fixed steps and comparing exact states. This one package feeds the controller, gear, transition
// and disposal tests: its State controller drives the gears of badge and btn, and its show
// transition animates txt and hides badge. Global switches such as the time scale and the gear
// tween flag are put back by the test that changes them. The easing functions are tested directly,
// without the clock.
const char* kPackage = R"({"name": "P", "id": "p1", "components": {
  "panel": {"id": "c1", "size": [400, 300],
    "controllers": [{"name": "State", "pages": ["Idle", "Busy", "Done"], "selected": 0}],
    "children": [
      {"name": "badge", "type": "image", "gears": [{"type": "display", "controller": "State", "pages": ["Busy", 2]}]},
      {"name": "btn", "type": "button", "xy": [10, 10], "gears": [
         {"type": "touchable", "controller": "State", "values": {"Done": false}},
         {"type": "grayed", "controller": "State", "values": {"Done": true}},
         {"type": "xy", "controller": "State", "values": {"Busy": [100, 10]}, "tween": true, "duration": 0.5},
         {"type": "text", "controller": "State", "values": {"Busy": "wait"}}]},
      {"name": "txt", "type": "text", "alpha": 0}],
    "transitions": [{"name": "show", "items": [
      {"time": 0, "target": "txt", "prop": "alpha", "duration": 0.4, "from": 0, "to": 1, "ease": "Linear"},
      {"time": 0.2, "target": "txt", "prop": "xy", "duration": 0.2, "from": [0, 0], "to": [0, 100], "ease": "Linear"},
      {"time": 0.4, "target": "badge", "prop": "visible", "to": 0}]}]}}})";

TEST_F(ToolkitTest, ControllerPagesGoByIndexOrNameAndRefuseUnknownOnes) {
    AddPackage("P", kPackage);
    auto panel = UIPackage::CreateObject("P", "panel");
    Controller* state = panel->GetController("State");
    ASSERT_NE(state, nullptr);
    std::vector<int> changes;
    // The event carries the new page index as an int, and std::any_cast throws if the stored type
    // differs.
    state->onChanged.Add(EventCallback([&](EventContext* c) { changes.push_back(std::any_cast<int>(c->data)); }));
    EXPECT_EQ(state->pageCount(), 3);
    // Done is page 2 and raises the one event. The unknown name and index 7 are refused without
    // moving the selection, and index 2 is already selected.
    state->SetSelectedPage("Done");
    state->SetSelectedPage("Nope");
    state->SetSelectedIndex(7);
    state->SetSelectedIndex(2);
    EXPECT_EQ(state->selectedPage(), "Done");
    EXPECT_EQ(changes, std::vector<int>{2}) << "refusals and the same page raise nothing";
}

TEST_F(ToolkitTest, GearsFollowTheControllersPage) {
    AddPackage("P", kPackage);
    auto panel = UIPackage::CreateObject("P", "panel");
    Controller* state = panel->GetController("State");
    GObject* badge = panel->GetChild("badge");
    GObject* btn = panel->GetChild("btn");
    struct Case {
        const char* page;
        bool badgeVisible, touchable, grayed;
        const char* text;
    };
    GearBase::disableAllTweenEffect = true;
    // The display gear lists its pages by name and by index, so badge shows on Busy and on page 2,
    // which is Done. Pages without an entry in a gear's values fall back to the button's own
    // state: touchable, not grayed and with empty text.
    for (const Case& c : {Case{"Busy", true, true, false, "wait"}, Case{"Done", true, false, true, ""},
                          Case{"Idle", false, true, false, ""}}) {
        state->SetSelectedPage(c.page);
        EXPECT_EQ(badge->visible, c.badgeVisible) << c.page;
        EXPECT_EQ(btn->touchable, c.touchable) << c.page;
        EXPECT_EQ(btn->grayed, c.grayed) << c.page;
        EXPECT_EQ(btn->text(), c.text) << c.page;
    }
    state->SetSelectedPage("Busy");
    EXPECT_EQ(btn->xy(), Vector2(100, 10)) << "no tween while gear tweening is off";
    // The flag is static, so it is turned off again both for the tweened move below and for later
    // tests.
    GearBase::disableAllTweenEffect = false;
    state->SetSelectedPage("Idle");
    EXPECT_EQ(btn->xy(), Vector2(100, 10)) << "a tweened gear starts from where it is";
    // The gear's duration is 0.5 s. After 0.25 s the button is somewhere between 100 and 10, and
    // after 0.55 s it rests at its own position from the package.
    Step(0.25f);
    EXPECT_GT(btn->x(), 10.f);
    EXPECT_LT(btn->x(), 100.f);
    Step(0.3f);
    EXPECT_EQ(btn->xy(), Vector2(10, 10));
}

TEST_F(ToolkitTest, ATransitionPlaysItsTracksOnTheClockAndCallsBackOnce) {
    AddPackage("P", kPackage);
    auto panel = UIPackage::CreateObject("P", "panel");
    Transition* show = panel->GetTransition("show");
    ASSERT_NE(show, nullptr);
    // The total is the latest end among the items: the fade ends at 0.4 s, the move at 0.2 + 0.2
    // s, and the visibility change happens at 0.4 s.
    EXPECT_FLOAT_EQ(show->totalDuration(), 0.4f);
    GObject* txt = panel->GetChild("txt");
    GObject* badge = panel->GetChild("badge");
    // On the Idle page the display gear hides badge. It is shown by hand here so that the
    // transition's last item has something to hide.
    badge->visible = true;
    int done = 0;
    show->Play([&] { ++done; });
    EXPECT_TRUE(show->playing());
    Step(0.1f);
    EXPECT_NEAR(txt->alpha, 0.25f, 1e-4f);
    EXPECT_EQ(txt->y(), 0.f) << "the move begins at 0.2 s";
    // At 0.3 s the fade has reached 0.3 / 0.4 = 0.75, and the move is (0.3 - 0.2) / 0.2 = half
    // way, which puts y at 50.
    Step(0.2f);
    EXPECT_NEAR(txt->alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(txt->y(), 50.f, 1e-3f);
    EXPECT_TRUE(badge->visible);
    Step(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(show->playing());
    EXPECT_FLOAT_EQ(txt->alpha, 1.f);
    EXPECT_FALSE(badge->visible);

    // Playing backwards starts from the end, so after 0.1 s the state is that of 0.3 s forwards:
    // alpha is 0.75 and badge is visible again.
    show->PlayReverse([&] { ++done; });
    Step(0.1f);
    EXPECT_NEAR(txt->alpha, 0.75f, 1e-4f);
    EXPECT_TRUE(badge->visible) << "played backwards the late set is undone";
    Step(0.4f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(txt->alpha, 0.f);
}

TEST_F(ToolkitTest, AStoppedTransitionCallsNothingAndTimeScaleZeroHoldsItUnlessIgnored) {
    AddPackage("P", kPackage);
    auto panel = UIPackage::CreateObject("P", "panel");
    Transition* show = panel->GetTransition("show");
    int done = 0;
    show->Play([&] { ++done; });
    Step(0.1f);
    show->Stop();
    Step(1.f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(show->playing());

    // The scale is global and is set back to 1 at the end. Changing ignoreEngineTimeScale takes
    // effect on the transition that is already playing, so the next step of 1 s carries it past
    // its 0.4 s.
    Time::SetTimeScale(0.f);
    show->Play([&] { ++done; });
    Step(1.f);
    EXPECT_EQ(done, 0) << "game time stands still";
    show->ignoreEngineTimeScale = true;
    Step(1.f);
    EXPECT_EQ(done, 1);
    Time::SetTimeScale(1.f);
}

TEST_F(ToolkitTest, TimersRepeatAsToldAndTweensFollowTheirClock) {
    std::vector<std::string> fired;
    Timers::Add(0.5f, 2, [&] { fired.push_back("twice"); });
    const unsigned forever = Timers::Add(0.5f, 0, [&] { fired.push_back("loop"); });
    // Six steps make 1.5 s, so the loop fires three times and the timer with a count of 2 stops
    // after 1.0 s. Timers due in the same step fire in the order they were added. Steps of 0.25
    // add up exactly in floating point, so no firing slips to a later step.
    for (int i = 0; i < 6; ++i) Step(0.25f);
    Timers::Remove(forever);
    Step(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"twice", "loop", "twice", "loop", "loop"}));

    GObject scaled, real;
    Time::SetTimeScale(0.5f);
    scaled.TweenFade(0.f, 1.f).SetEase(EaseType::Linear);
    real.TweenFade(0.f, 1.f).SetEase(EaseType::Linear).SetIgnoreEngineTimeScale(true);
    // At half scale the tween sees 0.25 s and fades from 1 to 0.75, while the one ignoring the
    // scale sees the full 0.5 s.
    Step(0.5f);
    EXPECT_NEAR(scaled.alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(real.alpha, 0.5f, 1e-4f);
    Time::SetTimeScale(1.f);
}

TEST_F(ToolkitTest, DisposeEndsOwnedTransitionsTweensAndTimersWithoutCallingThem) {
    AddPackage("P", kPackage);
    auto panel = UIPackage::CreateObject("P", "panel");
    int calls = 0;
    panel->GetTransition("show")->Play([&] { ++calls; });
    panel->TweenFade(0.f, 0.2f).OnComplete([&] { ++calls; });
    GObject* txt = panel->GetChild("txt");
    txt->TweenMove({5, 5}, 0.2f).OnComplete([&] { ++calls; });
    // The last argument names the panel as the timer's owner, which is what ties the timer to
    // Dispose.
    Timers::Add(0.1f, 1, [&] { ++calls; }, panel.get());
    panel->Dispose();
    // One second would have completed every item above, so a zero count means they were ended and
    // not just delayed.
    Step(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Stage::activeTweens(), 0);
    EXPECT_TRUE(txt->isDisposed());
}

TEST(EaseTest, EasesStartAtZeroEndAtOneAndOvershootWhereTheyShould) {
    // Walks the enumerators by number, so CircOut has to stay the last one. An ease placed after
    // it would go unchecked.
    for (int i = 0; i <= static_cast<int>(EaseType::CircOut); ++i) {
        const auto e = static_cast<EaseType>(i);
        EXPECT_NEAR(EvaluateEase(e, 0.f), 0.f, 1e-5f) << EnumToString(e);
        EXPECT_NEAR(EvaluateEase(e, 1.f), 1.f, 1e-5f) << EnumToString(e);
        EXPECT_EQ(ParseEase(EnumToString(e)), e);
    }
    // The Back eases leave the range from 0 to 1 on the way, so code using an eased value must not
    // assume it stays inside.
    EXPECT_LT(EvaluateEase(EaseType::BackIn, 0.3f), 0.f);
    EXPECT_GT(EvaluateEase(EaseType::BackOut, 0.7f), 1.f);
    EXPECT_FALSE(ParseEase("Wobbly").has_value());
}

} // namespace

// Listeners, touches with capture, clicks, and text input.
#include "ToolkitTestSupport.h"

#include "platform/ui/List.h"
#include "platform/ui/UIConfig.h"

#include <functional>
#include <string>
#include <vector>

using namespace UIKit;

namespace {

// Feeds touches and text into toolkit objects and records which listeners hear them. Most touch
// tests build a window the size of the stage, show it on the shared root, send touch calls in
// stage coordinates and hide the window before it goes out of scope. The root finds the object
// under the finger, and the event then bubbles up through its parents or is held by a capture or a
// scroll. The remaining tests call the object directly, without a window.
class StageWindow : public Window {};

TEST_F(ToolkitTest, ClickListenersAreAddedRemovedAndCleared) {
    GButton button;
    std::vector<std::string> heard;
    // Kept as a named callback because Remove must be given the same one that was added. The three
    // clicks record a and b, then b alone, then nothing.
    const EventCallback a([&](EventContext*) { heard.push_back("a"); });
    const EventCallback b([&](EventContext*) { heard.push_back("b"); });
    button.onClick.Add(a);
    button.onClick.Add(b);
    button.FireClick();
    button.onClick.Remove(a);
    button.FireClick();
    button.onClick.Clear();
    button.FireClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ToolkitTest, TouchesGoToTheTopmostTouchableObjectAndBubble) {
    StageWindow window;
    window.SetSize(1080, 1920);
    // AddChild takes ownership and returns a plain pointer, which stays usable while the window
    // holds the child.
    auto* under = static_cast<GButton*>(window.AddChild(std::make_unique<GButton>()));
    under->SetSize(400, 400);
    // Both buttons start at the origin. This one is added later and therefore lies on top within
    // its 200 by 200 area.
    auto* over = static_cast<GButton*>(window.AddChild(std::make_unique<GButton>()));
    over->SetSize(200, 200);
    window.Show();
    std::vector<std::string> heard;
    under->onClick.Add(EventCallback([&](EventContext*) { heard.push_back("under"); }));
    over->onClick.Add(EventCallback([&](EventContext*) { heard.push_back("over"); }));
    window.onClick.Add(EventCallback([&](EventContext*) { heard.push_back("window"); }));

    struct Case {
        const char* what;
        Vector2 begin, end;
        bool overTouchable;
        std::vector<std::string> expected;
    };
    // A drift of 10 pixels each way is still a tap. The event climbs from the button to the
    // window, so the overlapped sibling hears nothing. A release 250 pixels away is a tap for
    // nobody, not even for the window that contains both points.
    const Case cases[] = {
        {"tap on the upper button", {50, 50}, {60, 60}, true, {"over", "window"}},
        {"tap beside it", {300, 300}, {300, 300}, true, {"under", "window"}},
        {"untouchable objects let the tap through", {50, 50}, {50, 50}, false, {"under", "window"}},
        {"released over another object", {50, 50}, {300, 300}, true, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Set in each round, since the cases share one button and one of them makes it
        // untouchable.
        over->touchable = c.overTouchable;
        GRoot::inst().TouchBegin(c.begin);
        GRoot::inst().TouchEnd(c.end);
        EXPECT_EQ(heard, c.expected) << c.what;
    }
    // Taken off the shared root while the window and the locals captured by its listeners still
    // exist.
    window.HideImmediately();
}

TEST_F(ToolkitTest, ACapturedTouchKeepsReportingOutsideTheObject) {
    StageWindow window;
    window.SetSize(1080, 1920);
    auto* pad = window.AddChild(std::make_unique<GObject>());
    pad->SetSize(100, 100);
    window.Show();
    std::vector<Vector2> moves;
    int ends = 0;
    // The later points lie far outside the 100 by 100 pad, so without the capture neither the move
    // nor the end would reach it.
    pad->onTouchBegin.Add(EventCallback([](EventContext* c) { c->CaptureTouch(); }));
    pad->onTouchMove.Add(EventCallback([&](EventContext* c) { moves.push_back(c->inputPosition); }));
    pad->onTouchEnd.Add(EventCallback([&](EventContext*) { ++ends; }));
    GRoot::inst().TouchBegin({10, 10});
    EXPECT_EQ(GRoot::inst().touchCount(), 1);
    GRoot::inst().TouchMove({500, 500});
    GRoot::inst().TouchEnd({600, 600});
    EXPECT_EQ(moves, std::vector<Vector2>{Vector2(500, 500)});
    EXPECT_EQ(ends, 1);
    // The end of the touch also releases the capture, leaving no touch behind for the next one.
    EXPECT_EQ(GRoot::inst().touchCount(), 0);
    window.HideImmediately();
}

TEST_F(ToolkitTest, DraggingAListScrollsItAndIsNoTapOnItsItem) {
    // Five items of 100 need at least 500 in a view of 200, so the drag below stays well inside
    // the scroll range.
    AddPackage("P", R"({"name": "P", "id": "p1", "components": {
        "item": {"id": "i1", "base": "button", "size": [300, 100]},
        "frame": {"id": "f1", "size": [300, 200], "children": [
            {"name": "lst", "type": "list", "size": [300, 200], "defaultItem": "item", "items": 5}]}}})");
    auto frame = UIPackage::CreateObject("P", "frame");
    auto* list = frame->GetChild<GList>("lst");
    ASSERT_NE(list, nullptr);
    StageWindow window;
    window.SetSize(1080, 1920);
    // Moving the pointer passes on ownership without relocating the object, so list stays valid.
    window.AddChild(std::move(frame));
    window.Show();
    int clicks = 0;
    list->onClickItem.Add(EventCallback([&](EventContext*) { ++clicks; }));
    ScrollPane* pane = list->scrollPane();
    ASSERT_NE(pane, nullptr);
    GRoot::inst().TouchBegin({150, 150});
    // The finger goes up from 150 to 90, which scrolls the content by 60. Having become a drag,
    // the touch no longer counts as a click when it ends.
    GRoot::inst().TouchMove({150, 90});
    EXPECT_TRUE(pane->isDragged());
    GRoot::inst().TouchEnd({150, 90});
    EXPECT_FALSE(pane->isDragged());
    EXPECT_FLOAT_EQ(pane->posY(), 60.f);
    EXPECT_EQ(clicks, 0);
    // A press without movement clicks again after the scroll. With the offset of 60, it lands at
    // 110 in the list's content.
    GRoot::inst().TouchBegin({150, 50});
    GRoot::inst().TouchEnd({150, 50});
    EXPECT_EQ(clicks, 1);
    window.HideImmediately();
}

// A touch area: no colour in the package means no fill, and the hit test still finds it while it is
// visible; hidden, the tap goes through to what lies under it.
TEST_F(ToolkitTest, AColourlessGraphIsDrawnAsNothingYetTakesTouchesWhileVisible) {
    // The area is the last child and covers the button exactly, so whichever of the two takes a
    // touch shows whether the uncoloured graph counts.
    AddPackage("P", R"({"name": "P", "id": "p1", "components": {
        "frame": {"id": "f1", "size": [400, 400], "children": [
            {"name": "btn", "type": "button", "size": [200, 200]},
            {"name": "tinted", "type": "graph", "xy": [200, 200], "size": [100, 100], "color": "#FF000080"},
            {"name": "area", "type": "graph", "size": [200, 200]}]}}})");
    StageWindow window;
    window.SetSize(1080, 1920);
    GComponent* frame = static_cast<GComponent*>(window.AddChild(UIPackage::CreateObject("P", "frame")));
    window.Show();
    auto* area = frame->GetChild<GGraph>("area");
    auto* tinted = frame->GetChild<GGraph>("tinted");
    ASSERT_TRUE(area != nullptr && tinted != nullptr);
    EXPECT_EQ(area->color, Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_NEAR(tinted->color.r, 1.f, 1e-6f);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128, so alpha is 128 /
    // 255, about 0.5.
    EXPECT_NEAR(tinted->color.a, 128.f / 255.f, 1e-6f);

    int areaTaps = 0, buttonTaps = 0;
    area->onClick.Add(EventCallback([&](EventContext*) { ++areaTaps; }));
    frame->GetChild("btn")->onClick.Add(EventCallback([&](EventContext*) { ++buttonTaps; }));
    EXPECT_EQ(GRoot::inst().HitTest({100, 100}), area);
    GRoot::inst().TouchBegin({100, 100});
    GRoot::inst().TouchEnd({100, 100});
    EXPECT_EQ(areaTaps, 1);
    EXPECT_EQ(buttonTaps, 0);

    area->visible = false;
    // The hit test reads visibility at the moment of the call, so the hidden area gives way to the
    // button at once, with no step or layout call.
    EXPECT_EQ(GRoot::inst().HitTest({100, 100}), frame->GetChild("btn"));
    GRoot::inst().TouchBegin({100, 100});
    GRoot::inst().TouchEnd({100, 100});
    EXPECT_EQ(areaTaps, 1);
    EXPECT_EQ(buttonTaps, 1);
    window.HideImmediately();
}

// A click belongs to the object the touch began on while it is still shown and the finger stayed
// near, even when the object moved under the finger (a show transition) or a mouse reported a
// little motion over a scrolling list.
TEST_F(ToolkitTest, AClickGoesToTheObjectTheTouchBeganOnWhileItIsShownAndTheFingerStayed) {
    AddPackage("P", R"({"name": "P", "id": "p1", "components": {
        "item": {"id": "i1", "base": "button", "size": [300, 100]},
        "frame": {"id": "f1", "size": [1080, 1000], "children": [
            {"name": "lst", "type": "list", "xy": [0, 600], "size": [300, 200], "defaultItem": "item", "items": 5},
            {"name": "btn", "type": "button", "size": [200, 200]}]}}})");
    StageWindow window;
    window.SetSize(1080, 1920);
    GComponent* frame = static_cast<GComponent*>(window.AddChild(UIPackage::CreateObject("P", "frame")));
    window.Show();
    GObject* button = frame->GetChild("btn");
    auto* list = frame->GetChild<GList>("lst");
    ASSERT_TRUE(button != nullptr && list != nullptr);
    int taps = 0, items = 0;
    button->onClick.Add(EventCallback([&](EventContext*) { ++taps; }));
    list->onClickItem.Add(EventCallback([&](EventContext*) { ++items; }));

    struct Case {
        const char* what;
        Vector2 begin, end;
        // Runs after the touch has begun and before it ends, which is when the object or the
        // finger moves.
        std::function<void()> between;
        int taps, items;
    };
    // In the first case the button moves to x 150, so the release at 100 is no longer over it and
    // still counts. In the third the finger moves 70 pixels and stays inside the 200 by 200
    // button, yet gives no tap: distance decides, not the bounds. The last one drifts 2 and 4
    // pixels and still clicks the item.
    const Case cases[] = {
        {"the button slid away under the finger", {100, 100}, {100, 100}, [&] { button->SetXY(150, 0); }, 1, 0},
        {"the button was hidden meanwhile", {100, 100}, {100, 100}, [&] { button->visible = false; }, 0, 0},
        {"the finger slid off", {100, 100}, {100, 170}, [] {}, 0, 0},
        {"a few pixels of mouse motion on a list item", {150, 650}, {152, 654},
         [] { GRoot::inst().TouchMove({151, 652}); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taps = items = 0;
        // Undoes what the previous case did to the button before the next touch begins.
        button->SetXY(0, 0);
        button->visible = true;
        GRoot::inst().TouchBegin(c.begin);
        c.between();
        GRoot::inst().TouchEnd(c.end);
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(items, c.items);
        // Small motion must not scroll the list either, otherwise the item would shift under the
        // finger.
        EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0.f);
    }
    window.HideImmediately();
}

TEST_F(ToolkitTest, TypingRaisesChangedAndTemplatesShowTheirVariablesOnceFlushed) {
    GTextInput input;
    input.maxLength = 4;
    std::vector<std::string> seen;
    input.onChanged.Add(EventCallback([&](EventContext* c) { seen.push_back(c->sender->text()); }));
    // The text is cut to four characters before the event is raised, and the whole call raises one
    // event, not one for each character.
    input.Type("123456");
    EXPECT_EQ(seen, std::vector<std::string>{"1234"});

    GTextField level;
    level.templateVars = true;
    // Each placeholder holds a name and a default value, and the defaults are shown until a
    // variable is set.
    level.SetText("Lv.{level=1} of {max=9}");
    EXPECT_EQ(level.text(), "Lv.1 of 9");
    level.SetVar("level", "7");
    EXPECT_EQ(level.text(), "Lv.1 of 9") << "nothing shows before the flush";
    // SetVar just records the value, so several variables can be set before one flush. The
    // template itself stays in rawText, which lets later flushes fill it again.
    level.FlushVars();
    EXPECT_EQ(level.text(), "Lv.7 of 9");
    EXPECT_EQ(level.rawText(), "Lv.{level=1} of {max=9}");
}

TEST_F(ToolkitTest, SizeChangesAreAnnouncedOnlyWhenTheSizeDiffers) {
    GGraph graph;
    int changes = 0;
    graph.onSizeChanged.Add(EventCallback([&](EventContext*) { ++changes; }));
    // Drawing sets the size to 100 by 50, the first change. Setting the same size again is silent,
    // and the new height of 60 is the second. The last argument becomes the graph's colour.
    graph.DrawRect(100, 50, 0, Color(0.f), Color(0, 0, 0, 0.4f));
    graph.SetSize(100, 50);
    graph.SetSize(100, 60);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(graph.color.a, 0.4f);
    EXPECT_TRUE(graph.isRect);
}

} // namespace

// A list (or a scroll pane) shows its children only inside its bounds, and takes touches only there.
TEST_F(ToolkitTest, AClippingComponentTakesNoTouchOutsideItsBounds) {
    StageWindow window;
    window.SetSize(1080, 1920);
    auto* list = static_cast<GList*>(window.AddChild(std::make_unique<GList>()));
    list->SetSize(300, 200);
    auto* pane = static_cast<GComponent*>(window.AddChild(std::make_unique<GComponent>()));
    pane->SetXY(500, 0);
    pane->SetSize(300, 200);
    auto* plain = static_cast<GComponent*>(window.AddChild(std::make_unique<GComponent>()));
    plain->SetXY(0, 1000);
    plain->SetSize(300, 200);
    std::vector<GButton*> rows;
    // Each parent is 200 high and gets the same row of 400, so any difference in the hits comes
    // from the parent's clipping.
    for (GComponent* parent : {static_cast<GComponent*>(list), pane, plain}) {
        auto* row = static_cast<GButton*>(parent->AddChild(std::make_unique<GButton>()));
        row->SetSize(300, 400); // runs past its parent's bottom
        rows.push_back(row);
    }
    EXPECT_FALSE(pane->clipsChildren());
    // A plain component starts clipping once it has a scroll pane, whereas the list clips without
    // this call.
    pane->EnableScrollPane();
    window.Show();
    EXPECT_TRUE(list->clipsChildren());
    EXPECT_TRUE(pane->clipsChildren());
    EXPECT_FALSE(plain->clipsChildren());
    struct Case {
        const char* what;
        Vector2 at;
        GObject* expected;
    };
    // At y 300 the first two rows still extend under the finger, but their parents end at 200 and
    // the touch falls to the window behind. The plain parent spans 1000 to 1200, and its row
    // reaches 1400, so the point at 1300 still hits that row.
    const Case cases[] = {
        {"a list's row inside the list", {50, 150}, rows[0]},
        {"a list's row below the list", {50, 300}, &window},
        {"a scroll pane's row inside it", {550, 150}, rows[1]},
        {"a scroll pane's row below it", {550, 300}, &window},
        {"a plain component's row below it", {50, 1300}, rows[2]},
    };
    for (const Case& c : cases) EXPECT_EQ(GRoot::inst().HitTest(c.at), c.expected) << c.what;
    window.HideImmediately();
}

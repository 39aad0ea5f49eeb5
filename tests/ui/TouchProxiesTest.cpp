// The quick-tap detector and the bordered drag, driven by touches on the root.
#include "platform/engine/Engine.h"
#include "platform/ui/Window.h"
#include "ui/widgets/TouchProxies.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Stage : public UIKit::Window {};

class TouchProxiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.SetSize(1080, 1920);
        pad = stage.AddChild(std::make_unique<UIKit::GObject>());
        stage.Show();
    }
    void TearDown() override {
        stage.HideImmediately();
        UIKit::GRoot::inst().Reset();
        Engine::Reset();
    }
    Stage stage;
    UIKit::GObject* pad = nullptr;
};

TEST_F(TouchProxiesTest, OnlyAShortStillTouchIsATap) {
    pad->SetSize(200, 200);
    pad->SetXY(100, 100);
    std::vector<Vector2> taps;
    AgileClickProxy proxy(pad, [&](const Vector2& p) { taps.push_back(p); });
    struct Case {
        const char* what;
        float held;
        Vector2 end;
        bool tap;
    };
    for (const Case& c : {Case{"quick and still", 0.1f, {150, 150}, true}, Case{"held 0.4 s", 0.4f, {150, 150}, false},
                          Case{"moved 20 px", 0.1f, {170, 150}, false}, Case{"moved 19 px", 0.1f, {169, 150}, true}}) {
        taps.clear();
        UIKit::GRoot::inst().TouchBegin({150, 150});
        Engine::Step(c.held);
        UIKit::GRoot::inst().TouchEnd(c.end);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
        if (c.tap && !taps.empty()) {
            EXPECT_EQ(taps[0], c.end - Vector2(100, 100)) << c.what;
        }
    }
    proxy.Dispose();
    taps.clear();
    UIKit::GRoot::inst().TouchBegin({150, 150});
    UIKit::GRoot::inst().TouchEnd({150, 150});
    EXPECT_TRUE(taps.empty()) << "a disposed proxy hears nothing";
}

TEST_F(TouchProxiesTest, ABorderedDragKeepsTheLargePictureCoveringTheBorder) {
    pad->SetSize(800, 600);
    std::vector<Vector2> told;
    DragProxy drag(pad, [&](const Vector2& p) { told.push_back(p); });
    drag.UpdateDragBorder(Rect{0, 0, 400, 300});
    UIKit::GRoot::inst().TouchBegin({500, 500});
    struct Case {
        Vector2 to, xy;
    };
    for (const Case& c : {Case{{450, 450}, {-50, -50}}, Case{{-500, -500}, {-400, -300}}, Case{{2000, 2000}, {0, 0}}}) {
        UIKit::GRoot::inst().TouchMove(c.to);
        EXPECT_EQ(pad->xy(), c.xy);
        EXPECT_EQ(told.back(), c.xy);
    }
    UIKit::GRoot::inst().TouchBegin({10, 10}, 1);
    UIKit::GRoot::inst().TouchMove({1500, 1500});
    EXPECT_EQ(pad->xy(), Vector2(0, 0)) << "a second finger stops the drag";
    UIKit::GRoot::inst().TouchEnd({10, 10}, 1);
    UIKit::GRoot::inst().TouchEnd({1500, 1500});
    EXPECT_FALSE(drag.isDragging());
}

} // namespace

// The quick-tap detector and the bordered drag, driven by touches on the root.
#include "platform/engine/Engine.h"
#include "platform/ui/Window.h"
#include "ui/widgets/AgileClickProxy.h"
#include "ui/widgets/DragProxy.h"
#include "ui/widgets/LoaderBaseHitTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Simulated touches go to the shared GRoot, and the tests check what the tap detector, the
// bordered drag and the loader's hit test make of them. The fixture shows a 1080 x 1920 window
// with one child, pad, to which the tap and drag proxies attach; the hit test takes a point
// directly. Hold times come from Engine::Step, not from real time. GRoot and Engine are shared
// between tests, hence the resets in TearDown.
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
    // Owned by stage, which took the unique_ptr; this is a plain view of the child.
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
    // The distance limit is pinned exactly: 150 to 169 is still a tap, 150 to 170 is not. The time
    // limit is only bracketed, between 0.1 s and 0.4 s.
    for (const Case& c : {Case{"quick and still", 0.1f, {150, 150}, true}, Case{"held 0.4 s", 0.4f, {150, 150}, false},
                          Case{"moved 20 px", 0.1f, {170, 150}, false}, Case{"moved 19 px", 0.1f, {169, 150}, true}}) {
        taps.clear();
        UIKit::GRoot::inst().TouchBegin({150, 150});
        Engine::Step(c.held);
        UIKit::GRoot::inst().TouchEnd(c.end);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
        if (c.tap && !taps.empty()) {
            // The tap is reported in pad's own coordinates: an end at (169, 150) with pad at (100,
            // 100) gives (69, 50).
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
    // The 800 x 600 pad may slide only while it covers the 400 x 300 border, so x stays within 400
    // - 800 = -400 to 0 and y within 300 - 600 = -300 to 0.
    drag.UpdateDragBorder(Rect{0, 0, 400, 300});
    UIKit::GRoot::inst().TouchBegin({500, 500});
    struct Case {
        Vector2 to, xy;
    };
    // Moves are measured from the touch at (500, 500): (450, 450) shifts the pad by -50, (-500,
    // -500) would shift it by -1000 and stops at (-400, -300), and (2000, 2000) stops at (0, 0).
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

TEST_F(TouchProxiesTest, ALoaderIsHitOnlyWhereItsImageIsNotTransparent) {
    auto* loader = static_cast<UIKit::GLoader*>(stage.AddChild(std::make_unique<UIKit::GLoader>()));
    loader->SetSize(2, 2);
    loader->SetXY(100, 100);
    const UIKit::Color clear(0.f), red(1.f, 0.f, 0.f, 1.f), green(0.f, 1.f, 0.f, 1.f), faint(0.f, 0.f, 0.f, 0.01f);
    // Rows from the bottom: the top row is green then clear, the bottom row clear then red.
    loader->texture = std::make_shared<UIKit::NTexture>(2, 2, std::vector<UIKit::Color>{clear, red, green, clear});
    struct Case {
        const char* what;
        Vector2 at;
        bool hit;
    };
    // Touch y runs down while texture rows run up. (100.5, 100.5) is column 0 of the top row,
    // which is row 1 from the bottom, so colour 1 * 2 + 0 = 2, green.
    for (const Case& c : {Case{"top left, green", {100.5f, 100.5f}, true}, Case{"top right, clear", {101.5f, 100.5f}, false},
                          Case{"bottom left, clear", {100.5f, 101.5f}, false}, Case{"bottom right, red", {101.5f, 101.5f}, true},
                          Case{"right of the image", {102.5f, 100.5f}, false}, Case{"above it", {100.5f, 99.5f}, false}})
        EXPECT_EQ(LoaderBaseHitTest::HitTest(loader, c.at), c.hit) << c.what;

    loader->texture = std::make_shared<UIKit::NTexture>(2, 2, std::vector<UIKit::Color>{faint, faint, faint, faint});
    EXPECT_TRUE(LoaderBaseHitTest::HitTest(loader, {100.5f, 100.5f})) << "any colour at all counts";

    // An image cut from a larger texture: the region's corner is added to the touch.
    std::vector<UIKit::Color> atlas(16, clear);
    atlas[1 * 4 + 2] = red;  // x 2, row 1 from the bottom
    // The region's y counts from the top: the loader's top left pixel is x 2, row 2 from the top
    // of 4, which is row 1 from the bottom and the red one.
    loader->texture = std::make_shared<UIKit::NTexture>(4, 4, atlas, Rect{2, 2, 2, 2});
    EXPECT_TRUE(LoaderBaseHitTest::HitTest(loader, {100.5f, 100.5f}));
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, {101.5f, 100.5f}));

    loader->SetContentRect(Rect{0, 0, 1, 1});
    EXPECT_TRUE(LoaderBaseHitTest::HitTest(loader, {100.5f, 100.5f}));
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, {101.5f, 101.5f})) << "outside the content";
    loader->visible = false;
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, {100.5f, 100.5f}));
    // Made visible again so that the next refusal comes from the absent texture alone.
    loader->visible = true;
    loader->texture.reset();
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(loader, {100.5f, 100.5f}));
    EXPECT_FALSE(LoaderBaseHitTest::HitTest(nullptr, {100.5f, 100.5f}));
}

} // namespace

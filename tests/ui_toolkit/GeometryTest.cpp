// Positions through pivots, scales, rotations and nesting; paths; sizes that follow the root.
#include "ToolkitTestSupport.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <cmath>

using namespace UIKit;

namespace {

// Places UI objects at known numbers and compares the points, sizes and scene positions that come
// back. The tests build their own objects, some of them attached to nothing, but share the one
// root: the two that change its screen size end by setting 1080 x 1920. ExpectNear checks both
// axes and puts the case's name in the failure text.
void ExpectNear(const Vector2& a, const Vector2& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(ToolkitTest, LocalPointsReachTheRootThroughEveryAncestorAndBack) {
    // The expected root point is worked out by hand: scale and turn about the pivot, then add the
    // child's place and the parent's. For the second case the pivot is (100, 50), so (0, 0) goes
    // to (100 - 2 * 100, 50 - 2 * 50) = (-100, -50), and adding (10, 20) and (100, 50) gives (10,
    // 20).
    struct Case {
        const char* what;
        Vector2 pivot;
        bool anchor;
        Vector2 scale;
        float rotation;
        Vector2 local;
        Vector2 root; // parent at (100, 50); child placed at (10, 20), 200 x 100
    };
    // With the pivot as anchor the position places the pivot instead of the corner, so the centre
    // (100, 50) lands on (110, 70). A turn of 90 takes (10, 0) to (0, 10), hence (110, 80).
    const Case cases[] = {
        {"plain", {0, 0}, false, {1, 1}, 0.f, {5, 5}, {115, 75}},
        {"scaled about its centre", {0.5f, 0.5f}, false, {2, 2}, 0.f, {0, 0}, {10, 20}},
        {"pivot as anchor", {0.5f, 0.5f}, true, {1, 1}, 0.f, {100, 50}, {110, 70}},
        {"quarter turn about the corner", {0, 0}, false, {1, 1}, 90.f, {10, 0}, {110, 80}},
        {"half size from the corner", {0, 0}, false, {0.5f, 0.5f}, 0.f, {200, 100}, {210, 120}},
    };
    for (const Case& c : cases) {
        GComponent parent;
        parent.SetXY(100, 50);
        auto* child = static_cast<GObject*>(parent.AddChild(std::make_unique<GObject>()));
        child->SetSize(200, 100);
        child->SetPivot(c.pivot.x, c.pivot.y, c.anchor);
        child->SetXY(10, 20);
        child->SetScale(c.scale);
        child->SetRotation(c.rotation);
        ExpectNear(child->LocalToRoot(c.local), c.root, c.what);
        ExpectNear(child->RootToLocal(c.root), c.local, c.what);
    }
}

TEST_F(ToolkitTest, MovingThePivotKeepsTheObjectInPlaceUnlessItIsTheAnchor) {
    GObject o;
    o.SetSize(100, 100);
    o.SetScale(2, 2);
    const Vector2 corner = o.LocalToRoot({0, 0});
    // Scaling by 2 about the new pivot (50, 50) would by itself take the corner from 0 to 50 - 2 *
    // 50 = -50 on both axes, so SetPivot has to shift the object by 50 to hold it still.
    o.SetPivot(0.5f, 0.5f);
    ExpectNear(o.LocalToRoot({0, 0}), corner, "pivot moved");
    GObject a;
    a.SetSize(100, 100);
    a.SetPivot(0.5f, 0.5f, true);
    ExpectNear(a.LocalToRoot({50, 50}), {0, 0}, "anchor");
}

TEST_F(ToolkitTest, StagePixelsAreRootUnitsTimesTheContentScale) {
    GRoot& root = GRoot::inst();
    root.SetContentScaleFactor(1080, 1920);
    // The smaller ratio wins: 540 / 1080 = 0.5 against 1200 / 1920 = 0.625. Divided by it, the
    // screen gives a root of 1080 x 2400.
    root.SetScreenSize(540, 1200);
    EXPECT_FLOAT_EQ(root.contentScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(root.width(), 1080.f);
    EXPECT_FLOAT_EQ(root.height(), 2400.f) << "a taller screen gives a taller root";
    GObject o;
    o.SetXY(100, 200);
    ExpectNear(o.LocalToGlobal({0, 0}), {50, 100}, "to stage");
    ExpectNear(o.GlobalToLocal({50, 100}), {0, 0}, "from stage");
    root.SetScreenSize(1080, 1920);
}

TEST_F(ToolkitTest, AWorldPointBecomesLocalThroughTheCamera) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    GObject o;
    o.SetXY(40, 60);
    // The point straight ahead lands at the centre of the screen.
    const Vector2 local = o.WorldToLocal(Vector3(0, 0, 0), cam);
    // The object's own place comes off the centre: a 1080 x 1920 screen gives (540 - 40, 960 - 60)
    // = (500, 900). Pixels equal root units here, which needs a content scale factor of 1.
    ExpectNear(local, Vector2(Screen::width() / 2.f - 40.f, Screen::height() / 2.f - 60.f), "centre");
}

TEST_F(ToolkitTest, PathsWalkNestedChildren) {
    GComponent top;
    auto* mid = static_cast<GComponent*>(top.AddChild(std::make_unique<GComponent>()));
    mid->name = "a";
    auto* leaf = mid->AddChild(std::make_unique<GObject>());
    leaf->name = "b";
    EXPECT_EQ(top.GetChildByPath("a.b"), leaf);
    EXPECT_EQ(top.GetChildByPath("a"), mid);
    EXPECT_EQ(top.GetChildByPath("a.c"), nullptr);
    EXPECT_EQ(top.GetChildByPath("a.b.c"), nullptr) << "a leaf has no children";
}

TEST_F(ToolkitTest, CentredAndFullScreenObjectsFollowTheRootWhenAsked) {
    GRoot& root = GRoot::inst();
    // None of the three is added to the root, so what follows it does so by its relation and not
    // as a child.
    GObject full, centred, loose;
    full.MakeFullScreen();
    full.AddRootSizeRelation();
    centred.SetSize(200, 100);
    centred.Center(true);
    loose.SetSize(200, 100);
    loose.Center(false);
    EXPECT_EQ(full.size(), Vector2(1080, 1920));
    EXPECT_EQ(centred.xy(), Vector2(440, 910));
    root.SetScreenSize(1080, 2160);
    EXPECT_EQ(full.size(), Vector2(1080, 2160));
    // (2160 - 100) / 2 = 1030, where the first height gave (1920 - 100) / 2 = 910.
    EXPECT_EQ(centred.xy(), Vector2(440, 1030));
    EXPECT_EQ(loose.xy(), Vector2(440, 910));
    full.Dispose();
    root.SetScreenSize(1080, 1920);
    EXPECT_EQ(full.size(), Vector2(1080, 2160)) << "a disposed object no longer follows";
}

// The frame walks only the branches that hold a scene object shown in the UI; one that joins,
// leaves or moves with its branch must still be kept at its place on the UI plane.
TEST_F(ToolkitTest, SceneObjectsShownInTheUIFollowTheirObjectWhereverTheirBranchGoes) {
    class StageWindow : public Window {};
    StageWindow window;
    window.SetSize(1080, 1920);
    auto* crowd = static_cast<GComponent*>(window.AddChild(std::make_unique<GComponent>()));
    // These siblings are never asked for a displayObject(), so the branch joins among children
    // that show nothing from the scene.
    for (int i = 0; i < 5; ++i) crowd->AddChild(std::make_unique<GObject>());
    window.Show();

    // Built apart from the stage, then added: a component holding a video's object and a graph
    // hosting an effect.
    auto branch = std::make_unique<GComponent>();
    auto* icon = branch->AddChild(std::make_unique<GObject>());
    icon->SetXY(10, 20);
    GameObject* shown = icon->displayObject();
    shown->transform()->SetPosition(Vector3(0.f, 0.f, 7.f));
    auto* holder = static_cast<GGraph*>(branch->AddChild(std::make_unique<GGraph>()));
    holder->SetXY(30, 40);
    GameObject* effect = GameObject::Create("Effect");
    GoWrapper wrapper;
    wrapper.SetWrapTarget(effect);
    // The graph is given the address of a local wrapper, which must outlive its use there.
    holder->SetNativeObject(&wrapper);
    GComponent* placed = static_cast<GComponent*>(crowd->AddChild(std::move(branch)));

    const auto expectAt = [](GameObject* g, const Vector2& root, float z, const char* what) {
        const Vector3 p = g->transform()->position();
        EXPECT_NEAR(p.x, UIPlanePoint(root).x, 1e-5f) << what;
        EXPECT_NEAR(p.y, UIPlanePoint(root).y, 1e-5f) << what;
        EXPECT_NEAR(p.z, z, 1e-5f) << what << ": the depth stays";
    };
    crowd->SetXY(100, 200); // moves the branch, not the objects themselves
    GRoot::inst().Update();
    expectAt(shown, {110, 220}, 7.f, "the video's object after its branch moved");
    expectAt(effect, {130, 240}, 0.f, "the hosted effect after its branch moved");

    // Off the stage a branch is not placed; back on it, it is again.
    std::unique_ptr<GObject> taken = crowd->RemoveChild(placed);
    // Were the branch still followed through its old parent, this move would bring the video's
    // object to (10, 20).
    crowd->SetXY(0, 0);
    GRoot::inst().Update();
    expectAt(shown, {110, 220}, 7.f, "a branch off the stage stays where it was");
    window.AddChildAt(std::move(taken), 0);
    window.SetXY(5, 5);
    GRoot::inst().Update();
    expectAt(shown, {15, 25}, 7.f, "the branch back on the stage, under the window itself");
    expectAt(effect, {35, 45}, 0.f, "the hosted effect back on the stage");
    // The wrapper was declared after the window and is destroyed before it, so the graph inside
    // the window lets go of it first.
    holder->SetNativeObject(nullptr);
}

} // namespace

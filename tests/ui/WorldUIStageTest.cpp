// UI components in the world: a stage over a world-space panel becomes ready when the panel's
// root exists, makes components at world positions, and probes ask it for theirs, once, shown and
// hidden with themselves.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/UITool.h"
#include "ui/world/VorWorldUIStage.h"

#include <gtest/gtest.h>

// Drives a world stage and its probes through activation, frame steps and destruction. The stage
// subclass counts binder checks and turns the default sorting on by request. The fixture leaves
// the stage object inactive, so a test can place it or disable its panel before activation decides
// whether a root exists. Probes then obtain their component either at once or when the stage
// announces that it is ready. The engine reset after each test clears the objects made.
class TestWorldStage : public VorWorldUIStageBase {
public:
    int binds = 0;
    bool sortByHeight = false;

protected:
    void ValidateBinder() override { ++binds; }
    // Sorting is off unless a test asks for it, so the other tests are not affected by reordering.
    void SortUI() override {
        if (sortByHeight) DefaultSortingRule();
    }
};
HATCH_REGISTER_COMPONENT(TestWorldStage);

namespace {

class WorldUITest : public ::testing::Test {
protected:
    void SetUp() override {
        UI::Game::GameBinder::BindAll();
        UITool::LoadUIPackage("Game", Action<>(), false, "");
        stageObject = GameObject::Create("WorldStage");
        // Inactive before the components are added, which keeps the stage from becoming ready
        // during setup.
        stageObject->SetActive(false);
        stage = stageObject->AddComponent<TestWorldStage>();
        panel = stageObject->AddComponent<UIKit::UIPanel>();
    }
    // The fixture deletes nothing itself. Its raw pointers are borrowed from the engine and end
    // with this reset.
    void TearDown() override { Engine::Reset(); }

    VorWorldUIProbe* MakeProbe(const Vector3& at, bool active = true) {
        GameObject* go = GameObject::Create("Probe");
        // The names are filled in while the object is inactive, so the probe already has them when
        // it is first enabled. Passing active as false leaves the enabling to the test.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* probe = go->AddComponent<VorWorldUIProbe>();
        probe->packageName = "Game";
        probe->componentName = "itemCounter";
        if (active) go->SetActive(true);
        return probe;
    }

    GameObject* stageObject = nullptr;
    TestWorldStage* stage = nullptr;
    UIKit::UIPanel* panel = nullptr;
};

TEST_F(WorldUITest, AStageWithoutARootMakesNothingAndBecomesReadyWhenThePanelIsEnabled) {
    EXPECT_FALSE(stage->isReady());
    // Without a root, CreateUI answers null instead of waiting, so callers need to check isReady
    // or listen for OnStageReady.
    EXPECT_EQ(stage->CreateUI("Game", "itemCounter", Vector3(0.f)), nullptr);
    int ready = 0;
    // Subscribed before activation, because the event is raised inside SetActive, with no frame
    // step in between.
    stage->OnStageReady += Action<>([&] { ++ready; });
    stageObject->SetActive(true);
    EXPECT_EQ(stage->binds, 1);
    ASSERT_TRUE(stage->isReady());
    EXPECT_EQ(stage->root(), panel->ui());
    EXPECT_EQ(ready, 1);
    // An unknown component name or address gives null and leaves nothing behind on the root.
    EXPECT_EQ(stage->CreateUI("Game", "NoSuchComponent", Vector3(0.f)), nullptr);
    EXPECT_EQ(stage->CreateUI("ui://nothing", Vector3(0.f)), nullptr);
    EXPECT_EQ(stage->root()->numChildren(), 0);
}

TEST_F(WorldUITest, WorldPointsLandInTheRootsSpaceWithTheirHeightTurnedDown) {
    stageObject->transform()->SetPosition(Vector3(10.f, 5.f, 0.f));
    stageObject->SetActive(true);
    struct Case {
        Vector3 world, local;
    };
    // The position is taken relative to the stage and its y is negated, since UI coordinates grow
    // downwards. With the stage at (10, 5, 0), the point (12, 8, 1) becomes (12 - 10, -(8 - 5), 1
    // - 0) = (2, -3, 1).
    const Case cases[] = {{{10.f, 5.f, 0.f}, {0.f, 0.f, 0.f}}, {{12.f, 8.f, 1.f}, {2.f, -3.f, 1.f}}};
    for (const Case& c : cases) {
        const Vector3 l = stage->WorldPos2Local(c.world);
        EXPECT_NEAR(l.x, c.local.x, 1e-4f);
        EXPECT_NEAR(l.y, c.local.y, 1e-4f);
        EXPECT_NEAR(l.z, c.local.z, 1e-4f);
    }
    UIKit::GComponent* made = stage->CreateUI("Game", "itemCounter", Vector3(12.f, 8.f, 0.f));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), stage->root());
    EXPECT_NEAR(made->x(), 2.f, 1e-4f);
    EXPECT_NEAR(made->y(), -3.f, 1e-4f);
    stage->CleanStageBeforeLoadScene();
    EXPECT_EQ(stage->root()->numChildren(), 0);
}

TEST_F(WorldUITest, AProbeStartedBeforeTheRootGetsItsComponentOnceWhenTheStageIsReady) {
    // A disabled panel has no root, so activating the stage leaves it not ready and the probe has
    // to wait.
    panel->SetEnabled(false);
    stageObject->SetActive(true);
    ASSERT_FALSE(stage->isReady());
    VorWorldUIProbe* probe = MakeProbe(Vector3(1.f, 2.f, 3.f));
    Engine::Step(0.02f);
    EXPECT_EQ(probe->createdUI(), nullptr);
    // Enabling the panel completes the chain within this call: the root appears, the stage raises
    // its event and the waiting probe creates its component.
    panel->SetEnabled(true);
    ASSERT_NE(probe->createdUI(), nullptr);
    EXPECT_EQ(stage->root()->numChildren(), 1);
    // Raises the event a second time. A probe that was still subscribed would add another
    // component and the count would be 2.
    stage->OnStageReady.SafeInvoke();
    EXPECT_EQ(stage->root()->numChildren(), 1) << "the probe stopped waiting";
    EXPECT_TRUE(probe->createdUI()->visible);
    probe->gameObject()->SetActive(false);
    EXPECT_FALSE(probe->createdUI()->visible);
    probe->gameObject()->SetActive(true);
    EXPECT_TRUE(probe->createdUI()->visible);
    Object::Destroy(probe->gameObject());
    Engine::Step(0.02f);
    EXPECT_EQ(stage->root()->numChildren(), 0) << "the component goes with its probe";
}

TEST_F(WorldUITest, AnInactiveProbesComponentStaysHiddenUntilTheProbeIsEnabled) {
    stageObject->SetActive(true);
    VorWorldUIProbe* probe = MakeProbe(Vector3(0.f), false);
    // Asking through ui() creates the component on demand, even for an inactive probe, while
    // createdUI() just reports what exists.
    UIKit::GComponent* made = probe->ui();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->visible);
    EXPECT_EQ(probe->ui(), made) << "made once";
    probe->gameObject()->SetActive(true);
    EXPECT_TRUE(made->visible);
}

TEST_F(WorldUITest, AProbeTurnsItsComponentWithItsYawAndAFollowerKeepsItGluedToTheProbe) {
    stageObject->SetActive(true);
    GameObject* go = GameObject::Create("Follower");
    go->SetActive(false);
    // A yaw of -90 degrees comes back as a rotation of 270, which is the same angle brought into
    // the range from 0 to 360.
    go->transform()->SetEulerAngles(Vector3(0.f, -90.f, 0.f));
    auto* follow = go->AddComponent<FollowWorldUIProbe>();
    follow->packageName = "Game";
    follow->componentName = "itemCounter";
    follow->_sortingOrder = 7;
    go->SetActive(true);
    Engine::Step(0.02f);
    UIKit::GComponent* made = follow->createdUI();
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->rotation(), 270.f, 1e-3f);
    EXPECT_EQ(made->sortingOrder, 7);
    // The follower copies the new position during the next step. The display object is compared in
    // world space, so here y keeps its sign.
    go->transform()->SetPosition(Vector3(4.f, 5.f, 6.f));
    Engine::Step(0.02f);
    const Vector3 p = made->displayObject()->transform()->position();
    EXPECT_NEAR(p.x, 4.f, 1e-4f);
    EXPECT_NEAR(p.y, 5.f, 1e-4f);
    EXPECT_NEAR(p.z, 6.f, 1e-4f);
}

TEST_F(WorldUITest, TheDefaultSortPutsComponentsWithoutADisplayObjectFirstThenByHeight) {
    stage->sortByHeight = true;
    stageObject->SetActive(true);
    UIKit::GComponent* high = stage->CreateUI("Game", "itemCounter", Vector3(0.f));
    UIKit::GComponent* plain = stage->CreateUI("Game", "itemCounter", Vector3(0.f));
    UIKit::GComponent* low = stage->CreateUI("Game", "itemCounter", Vector3(0.f));
    // Creation order is high, plain, low. Two of them get display object heights of 9 and 1 and
    // plain is left alone, so the step must reorder the children to plain, low, high.
    high->displayObject()->transform()->SetPosition(Vector3(0.f, 9.f, 0.f));
    low->displayObject()->transform()->SetPosition(Vector3(0.f, 1.f, 0.f));
    Engine::Step(0.02f);
    EXPECT_EQ(stage->root()->GetChildAt(0), plain);
    EXPECT_EQ(stage->root()->GetChildAt(1), low);
    EXPECT_EQ(stage->root()->GetChildAt(2), high);
}

} // namespace

// The facade's asynchronous deployment and its native show, and the ad layer's camera.
#include "AdTestKit.h"

#include "ads/core/ADTrader.h"
#include "ads/game/AdAgent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ads/core/VuvAdBroker.h"
#include "platform/ads/AdNetwork.h"
#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

using namespace Ad;
using adtest::AdCoreTest;
using adtest::Units;

namespace {

// Both scenes share one interstitial group. They differ only in ignorePurchase, which lets
// "exempt" be served while ads are switched off.
std::string OneScene() {
    return R"({"units":[)" + Units({{"i", 1}}) + R"(],
        "groups":[{"code":"g","cooldown":0,"units":[{"unit":"i"}]}],
        "scenes":[{"code":"s","groups":[{"group":"g"}]},
                  {"code":"exempt","groups":[{"group":"g"}],"ignorePurchase":1}]})";
}

class TraderTest : public AdCoreTest {
protected:
    // The facade, the broker and the network keep their state outside the fixture, so it has to be
    // cleared here or it would carry over into the next test.
    void TearDown() override {
        ADTrader::inst().ResetForTests();
        VuvAdBroker::ResetForTests();
        adsim::AdNetwork::ResetForTests();
        AdCoreTest::TearDown();
    }
};

TEST_F(TraderTest, AnAsynchronousDeploymentHandsItsFourStepsToTheInvokerInOrder) {
    std::vector<std::function<void()>> steps;
    // The invoker only stores the steps. The test then runs them by hand, which lets it look at
    // the state between two of them.
    ADUtil::calleePipleInvoke = [&](std::function<void()> a) { steps.push_back(std::move(a)); };
    bool closed = false;
    ASSERT_TRUE(ADTrader::inst().DeployAsync(OneScene(), [&] { closed = true; }));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FALSE(ADTrader::inst().cfgAd().has_value()) << "nothing runs before the invoker does";

    // Compared as a difference, since other tickers may already be registered.
    const std::size_t tickers = ADUtil::calleeMainTicker.size();
    steps[0](); // parse and format
    ASSERT_TRUE(ADTrader::inst().cfgAd().has_value());
    // The first step also turns the format text of a unit into its adType, which the later steps
    // find ready.
    EXPECT_EQ(ADTrader::inst().cfgAd()->units.front().adType, AD_TYPE::INTERSTITIAL);
    EXPECT_EQ(ADUtil::calleeMainTicker.size(), tickers);
    steps[1](); // the network starts: it ticks with the layer
    EXPECT_EQ(ADUtil::calleeMainTicker.size(), tickers + 1);
    // Starting the network builds nothing: scenes and units can be fetched only after the third
    // step.
    EXPECT_EQ(ADSceneBase::FetchScene("s"), nullptr);
    steps[2](); // the registries
    ASSERT_NE(ADSceneBase::FetchScene("s"), nullptr);
    EXPECT_NE(ADUnitBase::FetchUnit("i"), nullptr);
    // The caller's callback is the fourth step on its own, so by the time it runs the registries
    // are filled.
    EXPECT_FALSE(closed);
    steps[3]();
    EXPECT_TRUE(closed);
}

TEST_F(TraderTest, WithoutAnInvokerTheAsynchronousDeploymentIsRefused) {
    std::vector<std::string> errors;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    bool closed = false;
    // A refusal shows only in the return value and the log. The callback is never called, so a
    // caller that just waits for it would wait for ever.
    EXPECT_FALSE(ADTrader::inst().DeployAsync(OneScene(), [&] { closed = true; }));
    listener.Remove();
    EXPECT_FALSE(closed);
    EXPECT_EQ(ADSceneBase::FetchScene("s"), nullptr);
    // Stops the test here if nothing was logged, as errors[0] would then be out of range.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pipeline invoker"), std::string::npos);
}

// No unit of this game is native: a scene with a ready ad still answers none, as does a scene
// the ads-disabled switch holds back; a missing scene answers nothing at all.
TEST_F(TraderTest, ANativeShowAnswersNoneWithoutANativeUnit) {
    ASSERT_TRUE(Deploy(OneScene()));
    U("i").OnLoaded();
    struct Case {
        const char* scene;
        bool noAds;
        int answers;
    };
    // "exempt" gets past the switch and reaches the ready interstitial, while "s" is stopped by
    // the switch; both answer once with null. Only the unknown scene leaves the callback uncalled.
    for (const Case& c : {Case{"s", false, 1}, Case{"exempt", true, 1}, Case{"s", true, 1}, Case{"missing", false, 0}}) {
        ADUtil::isNoAds = c.noAds;
        int answers = 0;
        bool gotWrapper = false;
        ADTrader::inst().ShowNative(c.scene, [&](std::shared_ptr<INativeWrapper> w) {
            ++answers;
            // Kept apart from the count, so that an answer of null can be told from no answer.
            gotWrapper = w != nullptr;
        });
        EXPECT_EQ(answers, c.answers) << c.scene << " " << c.noAds;
        EXPECT_FALSE(gotWrapper) << c.scene;
    }
    EXPECT_EQ(U("i").shows, 0) << "a native show shows nothing else";
    // The last row left the switch off, so this checks that the loaded interstitial was not used
    // up by the native shows.
    EXPECT_TRUE(S("s").isAvaiable());
}

} // namespace

namespace {

// The ad layer's camera is the one its AdCamera stands on; without one a position stays as it is.
TEST(AdCameraTest, PositionsGoToTheScreenThroughTheAdCameraOrStayAsTheyAre) {
    Engine::Reset();
    const Vector3 world(1.f, 2.f, 10.f);
    EXPECT_EQ(AdCamera::FetchMainCamera(), nullptr);
    EXPECT_EQ(AdCamera::CvtPos2Screen(world), world);
    GameObject* rig = GameObject::Create("CameraRig");
    Camera* camera = rig->AddComponent<Camera>();
    rig->AddComponent<AdCamera>();
    EXPECT_EQ(AdCamera::FetchMainCamera(), camera);
    // Compared with the camera's own projection and not with fixed numbers, so the check does not
    // depend on the screen size.
    EXPECT_EQ(AdCamera::CvtPos2Screen(world), camera->WorldToScreenPoint(world));
    // Destroys the object at once and not at the end of a frame, so the next line sees whether a
    // pointer to the dead camera is still handed out.
    Object::DestroyImmediate(rig);
    EXPECT_EQ(AdCamera::FetchMainCamera(), nullptr) << "a camera that is gone is none";
    EXPECT_EQ(AdCamera::CvtPos2Screen(world), world);
    // Leaves no game objects behind for the tests that follow.
    Engine::Reset();
}

} // namespace

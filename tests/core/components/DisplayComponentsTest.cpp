/*
 * Checks the small components that show something: a bar scaled by a ratio, a panel that fills its
 * child texts by index, and helpers for trails and animations. The tests drive the components
 * directly and read the result from the object they act on, such as a mask's scale, a text or an
 * animator's state. Wrong input is checked through the log, which has to hold exactly the expected
 * message, so it is cleared between calls that report something.
 */
#include "PropsTestSupport.h"

#include "core/components/AnimTriggerEvent.h"
#include "core/components/AnimationSetter.h"
#include "core/components/InfoPanel.h"
#include "core/components/ProgressBar.h"
#include "core/components/TrailRendererCleaner.h"

#include <filesystem>
#include <fstream>

namespace {

using DisplayTest = SceneComponentTest;

// Exposes the mask, which a test cannot set on ProgressBar itself.
class TestBar : public Utility::ProgressBar {
public:
    void SetMask(Transform* mask) { _mask = mask; }
};

// Makes a panel whose children are: text, plain object, text, text.
InfoPanel* MakePanel() {
    GameObject* panel = GameObject::Create("Panel");
    // Inactive until the children are in place, so the panel wakes with its texts already there.
    panel->SetActive(false);
    const char* names[] = {"TMP_Name", "Icon", "TMP_Price", "TMP_Level"};
    for (const char* name : names) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(panel->transform(), false);
        // Only these children get a text. Icon sits between them, so text indices and child
        // indices differ: text 1 is TMP_Price, which is child 2.
        if (std::string(name).starts_with("TMP_")) child->AddComponent<TextMesh>();
    }
    auto* info = panel->AddComponent<InfoPanel>();
    panel->SetActive(true);
    return info;
}

} // namespace

TEST_F(DisplayTest, ProgressBarClampsWhatItShowsNotWhatItReports) {
    auto* bar = GameObject::Create("Bar")->AddComponent<TestBar>();
    Transform* mask = GameObject::Create("Mask")->transform();
    // Three different values, so a change to x or z would show; only y follows the ratio.
    mask->SetLocalScale(Vector3(2.f, 1.f, 3.f));
    bar->SetMask(mask);
    const struct {
        float ratio;
        float shown;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.f}, {-1.f, 0.f}, {1.f, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        bar->SetRatio(c.ratio);
        // The ratio is returned unclamped: after 1.5 the mask's y is 1 but Ratio() still gives
        // 1.5, and after -1 it is 0 while Ratio() gives -1.
        EXPECT_EQ(bar->Ratio(), c.ratio);
        EXPECT_EQ(mask->localScale(), Vector3(2.f, c.shown, 3.f));
    }
}

TEST_F(DisplayTest, InfoPanelFillsItsChildTextsInOrder) {
    InfoPanel* panel = MakePanel();
    ASSERT_EQ(panel->TextCount(), 3);
    panel->SetInfo({"Egg", "100"});
    EXPECT_EQ(panel->GetText(0)->text, "Egg");
    EXPECT_EQ(panel->GetText(1)->text, "100");
    EXPECT_EQ(panel->GetText(1)->gameObject()->name(), "TMP_Price");
    // Two values for three texts: the one without a value is empty.
    EXPECT_EQ(panel->GetText(2)->text, "");
    panel->SetInfo({"a", "b", "c", "d", "e"}); // the extra ones are ignored
    EXPECT_EQ(panel->GetText(2)->text, "c");
    EXPECT_TRUE(logged.empty());

    panel->SetInfo(2, "Lv.3");
    EXPECT_EQ(panel->GetText(2)->text, "Lv.3");
    // With three texts the valid indices are 0 to 2, so 3 is the first one past the end. A bad
    // index is logged and leaves the texts as they are.
    for (int bad : {5, -1, 3}) {
        logged.clear();
        panel->SetInfo(bad, "x");
        EXPECT_EQ(logged, std::vector<std::string>{"Index out of range: " + std::to_string(bad)});
    }
    EXPECT_EQ(panel->GetText(2)->text, "Lv.3");
}

TEST_F(DisplayTest, InfoPanelColourPresets) {
    const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets" / "InfoPanelColourPresets";
    std::filesystem::create_directories(root / "Fonts");
    std::ofstream(root / "Fonts" / "Rare.json")
        << R"({"topLeft": [1, 0.5, 0, 1], "bottomRight": [0, 0, 1, 1]})";
    // Preset paths are resolved against this root and have no extension, so "Fonts/Rare" finds
    // Rare.json.
    Resources::SetRoot(root);
    InfoPanel* panel = MakePanel();

    // Each of the two failing calls has just one bad argument, first the path and then the index,
    // so the message can only be about that one.
    panel->SetColor(0, "");
    EXPECT_EQ(logged, std::vector<std::string>{"Color gradient preset path is null or empty"});
    logged.clear();
    panel->SetColor(7, "Fonts/Rare");
    EXPECT_EQ(logged, std::vector<std::string>{"Index out of range: 7"});

    panel->SetColor(1, "Fonts/Rare");
    const ColorGradient* gradient = panel->GetText(1)->colorGradientPreset.get();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->topLeft, Vector4(1.f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(gradient->bottomRight, Vector4(0.f, 0.f, 1.f, 1.f));
    // The JSON has no topRight; a corner left out stays at 1 in all four components.
    EXPECT_EQ(gradient->topRight, Vector4(1.f));
    std::filesystem::remove_all(root);
}

TEST_F(DisplayTest, TrailIsClearedWheneverTheCleanerIsDisabled) {
    GameObject* coin = GameObject::Create("Coin");
    auto* trail = coin->AddComponent<TrailRenderer>();
    auto* cleaner = coin->AddComponent<Utility::TrailRendererCleaner>();
    // First of the two clears. Switching the component back on adds none, and deactivating the
    // whole object disables it again, which makes 2.
    cleaner->SetEnabled(false);
    coin->SetActive(true);
    cleaner->SetEnabled(true);
    coin->SetActive(false);
    EXPECT_EQ(trail->clearCount(), 2);
}

TEST_F(DisplayTest, AnimationSetterPlaysTheAssetsNameOnEnable) {
    // Lets the test set the asset, which decides the state to play.
    struct Setter : AnimationSetter {
        void SetAsset(GameObject* g) { _animationAsset = g; }
    };
    GameObject* model = GameObject::Create("Model");
    auto* animator = model->AddComponent<Animator>();
    auto* setter = model->AddComponent<Setter>(); // no asset yet: nothing
    EXPECT_TRUE(animator->playedStates().empty());
    // Only the object's name matters, so an empty object called Dance is enough.
    setter->SetAsset(GameObject::Create("Dance"));
    // The state is played on enable, so a new asset takes effect only after the component is
    // switched off and on.
    setter->SetEnabled(false);
    setter->SetEnabled(true);
    EXPECT_EQ(animator->currentState(), "Dance");
}

TEST_F(DisplayTest, AnimTriggerEventForwardsToItsReceiver) {
    GameObject* model = GameObject::Create("Model");
    auto* relay = model->AddComponent<AnimTriggerEvent>();
    relay->Trigger("OnStep");
    // Nothing on Model answers to OnStep. The relay reports that in a single message with the
    // trigger's and the object's name.
    EXPECT_EQ(logged, std::vector<std::string>{"方法 OnStep 未在对象 Model 或其父类中找到"});
}

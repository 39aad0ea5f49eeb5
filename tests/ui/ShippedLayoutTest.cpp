// The shipped packages read cleanly: in every component, on every page of each of its controllers,
// no two visible texts overlap, no button covers another button or a text, no text runs over part
// of a picture (a picture wholly behind a text is its plate), and no child leaves its parent
// (a list's items are clipped to the list, so they may). A graph with no colour is drawn as
// nothing, so each one must be meant to be unseen. Each exception below says why it holds.
#include "platform/engine/Resources.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/UIPackage.h"
#include "ui/bindings/GameBinder.h"
#include "ui/bindings/GearsBinder.h"
#include "ui/bindings/PreloadBinder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// "Component: what" -> why it is fine.
const std::map<std::string, std::string> kAllowedLayout = {
    {"BannerPlaceHolder: gpHolder leaves the parent",
     "the holder starts with no height; the banner sizes it when one shows"},
    {"comGuideFinger: imgFinger leaves the parent",
     "the guide puts the finger's origin above its target; the hand hangs above that point and points down at it"},
};

// "Package/Component/graph" -> why the graph has no colour.
const std::map<std::string, std::string> kColourlessGraphs = {
    {"Game/PlayEffectFrame/moneyEffectHolder", "holds the fly effect to the money counter; the effect is what shows"},
    {"Game/PlayEffectFrame/diamondEffectHolder", "holds the fly effect to the diamond counter; the effect is what shows"},
    {"Game/InsertAdGiftTurntable/graEffectHolder", "holds the gift strip's finishing effect"},
    {"Game/GuideFrame/graTouchArea", "the touch area over the guide's target: taken, never seen"},
    {"Game/comGuideMask/imgMask", "the hole of the guide's dim layer: it shows what lies under it"},
    {"Gears/TemplateEffectWrapper/gpHolder", "holds a scene effect shown in the UI"},
};

// Builds every component of the shipped packages and looks for children that collide or stick out.
// Component names come from the package JSON, the objects from UIPackage, and LayoutChecker walks
// each object through its controller pages and on into its child components. Problems gather in
// one set, minus the allowed ones, and are reported together at the end. A second test reads only
// the JSON and holds the graphs without a colour against their own list of exceptions. The
// bindings and packages must be loaded before anything is created.
struct Box {
    float x0, y0, x1, y1;
    // Boxes must share more than half a unit on both axes to count: 0 to 100 and 99.5 to 200 only
    // touch, so rounding in a layout is not reported.
    bool Overlaps(const Box& o) const { return x0 < o.x1 - 0.5f && o.x0 < x1 - 0.5f && y0 < o.y1 - 0.5f && o.y0 < y1 - 0.5f; }
    // The same half unit is allowed beyond each edge.
    bool Contains(const Box& o) const {
        return o.x0 >= x0 - 0.5f && o.y0 >= y0 - 0.5f && o.x1 <= x1 + 0.5f && o.y1 <= y1 + 0.5f;
    }
};

// Gives the box in the parent's coordinates. The pivot shifts it only when it is also the anchor:
// x 100, width 40 and pivot 0.5 give 80 to 120 with the anchor and 100 to 140 without.
Box BoxOf(const UIKit::GObject& o) {
    const float x0 = o.x() - o.pivot().x * o.actualWidth() * (o.pivotAsAnchor() ? 1.f : 0.f);
    const float y0 = o.y() - o.pivot().y * o.actualHeight() * (o.pivotAsAnchor() ? 1.f : 0.f);
    return {x0, y0, x0 + o.actualWidth(), y0 + o.actualHeight()};
}

// Looks at the object's own state only, not at whether a parent is hidden.
bool Shown(const UIKit::GObject& o) { return o.visible && o.alpha > 0.001f; }
bool IsText(const UIKit::GObject& o) { return dynamic_cast<const UIKit::GTextField*>(&o) != nullptr; }
bool IsButton(const UIKit::GObject& o) { return dynamic_cast<const UIKit::GButton*>(&o) != nullptr; }
// Only a bare image or loader counts; a component that contains a picture does not.
bool IsPicture(const UIKit::GObject& o) {
    return dynamic_cast<const UIKit::GImage*>(&o) != nullptr || dynamic_cast<const UIKit::GLoader*>(&o) != nullptr;
}

class LayoutChecker {
public:
    // A set, because a component nested in several others is checked again each time and should be
    // listed once.
    std::set<std::string> problems;

    // The children of `c` (named `where`) on each page of each of its controllers, then each
    // child component in turn.
    void Check(UIKit::GComponent& c, const std::string& where) {
        // A component without controllers has a single state and is still checked once.
        if (c.controllers().empty()) {
            Siblings(c, where, "");
        } else {
            // Controllers are turned one at a time while the others stay on their starting page.
            // Two controllers with 2 and 3 pages give 5 passes, not the 6 combinations.
            for (const auto& ctrl : c.controllers()) {
                const int start = ctrl->selectedIndex();
                for (int page = 0; page < ctrl->pageCount(); ++page) {
                    // Setting the index quietly is followed by ApplyController, which brings the
                    // children to that page before they are measured.
                    ctrl->SetSelectedIndexQuietly(page);
                    c.ApplyController(ctrl.get());
                    Siblings(c, where, " [" + ctrl->name + "=" + ctrl->GetPageName(page) + "]");
                }
                // Puts the starting page back, so that the next controller and the walk into the
                // children see the component as it was created.
                ctrl->SetSelectedIndexQuietly(start);
                c.ApplyController(ctrl.get());
            }
        }
        // Goes into hidden children too. A child made from a package item is reported under the
        // item's name, so one exception covers it wherever it is nested; a child without a URL is
        // named by its path.
        for (int i = 0; i < c.numChildren(); ++i)
            if (auto* child = dynamic_cast<UIKit::GComponent*>(c.GetChildAt(i)))
                Check(*child, child->resourceURL.empty() ? where + "/" + child->name : ComponentName(*child));
    }

private:
    static std::string ComponentName(const UIKit::GComponent& c) {
        const UIKit::UIPackage::Item* item = UIKit::UIPackage::GetItemByURL(c.resourceURL);
        // Falls back to the object's own name when its URL leads to no package item.
        return item != nullptr ? item->name : c.name;
    }

    void Report(const std::string& where, const std::string& what, const std::string& page) {
        // The key leaves the page out, so an allowed entry holds on all pages; the page is added
        // only to the reported text.
        const std::string key = where + ": " + what;
        if (kAllowedLayout.count(key) == 0) problems.insert(key + page);
    }

    void Siblings(UIKit::GComponent& c, const std::string& where, const std::string& page) {
        // A list is excused only from the parent check; its items are still compared with each
        // other.
        const bool clips = dynamic_cast<UIKit::GList*>(&c) != nullptr;
        // Starts at 0, 0 because the children's positions are relative to this component.
        const Box parent{0.f, 0.f, c.width(), c.height()};
        std::vector<UIKit::GObject*> shown;
        for (int i = 0; i < c.numChildren(); ++i)
            if (Shown(*c.GetChildAt(i))) shown.push_back(c.GetChildAt(i));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const UIKit::GObject& a = *shown[i];
            const Box ba = BoxOf(a);
            if (!clips && !parent.Contains(ba)) Report(where, a.name + " leaves the parent", page);
            // Starting after i compares each pair once, which is why the mixed rules below are
            // written for both orders.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const UIKit::GObject& b = *shown[j];
                const Box bb = BoxOf(b);
                if (!ba.Overlaps(bb)) continue;
                // The chain reports at most one problem for a pair. Text over a picture is fine
                // only when the picture contains it: on a picture from 0 to 100, a text from 10 to
                // 90 passes and one from 80 to 120 is reported.
                if (IsText(a) && IsText(b)) Report(where, a.name + " and " + b.name + " are texts on one spot", page);
                else if (IsButton(a) && IsButton(b)) Report(where, a.name + " and " + b.name + " are buttons on one spot", page);
                else if ((IsButton(a) && IsText(b)) || (IsText(a) && IsButton(b)))
                    Report(where, "button " + (IsButton(a) ? a.name : b.name) + " covers text " + (IsText(a) ? a.name : b.name), page);
                else if (IsText(a) && IsPicture(b) && !bb.Contains(ba)) Report(where, a.name + " runs over picture " + b.name, page);
                else if (IsPicture(a) && IsText(b) && !ba.Contains(bb)) Report(where, b.name + " runs over picture " + a.name, page);
            }
        }
    }
};

class ShippedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before AddPackage, which is given paths such as UI/Game.
        Resources::SetRoot(HATCH_ASSETS_DIR);
        UI::Preload::PreloadBinder::BindAll();
        UI::Gears::GearsBinder::BindAll();
        UI::Game::GameBinder::BindAll();
        for (const char* name : kPackages) ASSERT_NE(UIKit::UIPackage::AddPackage("UI/" + std::string(name)), nullptr);
    }
    // Each test loads the packages afresh in SetUp, so none may stay behind.
    void TearDown() override { UIKit::UIPackage::RemoveAllPackages(); }

    // Reads the descriptor straight from disk, since the tests need its component names and must
    // see which keys are absent. If the file cannot be opened, parse throws and the test fails.
    static nlohmann::json Read(const std::string& package) {
        std::ifstream in(std::string(HATCH_ASSETS_DIR) + "/UI/" + package + ".json");
        return nlohmann::json::parse(in);
    }

    // Shared by SetUp and both tests; a package that is not named here is not checked.
    static constexpr const char* kPackages[] = {"Preload", "Gears", "Game"};
};

TEST_F(ShippedLayoutTest, EveryComponentReadsCleanlyOnEveryPage) {
    LayoutChecker checker;
    int components = 0;
    for (const char* packageName : kPackages) {
        const nlohmann::json package = Read(packageName);
        for (const auto& [name, desc] : package["components"].items()) {
            std::unique_ptr<UIKit::GComponent> made = UIKit::UIPackage::CreateObject(packageName, name);
            ASSERT_NE(made, nullptr) << name;
            checker.Check(*made, name);
            made->Dispose();
            ++components;
        }
    }
    // Guards against a run that passes because hardly anything was read.
    EXPECT_GT(components, 50);
    // One failure for each problem, so a single run shows the whole list.
    for (const std::string& p : checker.problems) ADD_FAILURE() << p;
}

TEST_F(ShippedLayoutTest, EveryGraphWithNoColourIsMeantToBeUnseen) {
    // The names are put together as package/component/graph, the form the exception list uses.
    std::set<std::string> colourless;
    for (const char* packageName : kPackages) {
        const nlohmann::json package = Read(packageName);
        for (const auto& [name, desc] : package["components"].items())
            for (const auto& child : desc.value("children", nlohmann::json::array()))
                if (child.value("type", "") == "graph" && !child.contains("color"))
                    colourless.insert(std::string(packageName) + "/" + name + "/" + child.value("name", ""));
    }
    // This loop finds colourless graphs that have no entry; the one after it works the other way
    // round.
    for (const std::string& g : colourless)
        EXPECT_EQ(kColourlessGraphs.count(g), 1u) << g << " has no colour, so it is drawn as nothing";
    // An entry for a graph that now has a colour, or is gone, is stale.
    for (const auto& [g, why] : kColourlessGraphs) EXPECT_EQ(colourless.count(g), 1u) << g << " is allowed but not colourless";
}

} // namespace

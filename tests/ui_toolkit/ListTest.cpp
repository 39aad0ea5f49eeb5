// Lists with pooled items, virtual looping lists, scroll panes, and package items by URL.
#include "ToolkitTestSupport.h"

#include "platform/lang/Log.h"
#include "platform/ui/List.h"
#include "platform/ui/UIConfig.h"
#include "support/ScopedLogListener.h"

#include <set>
#include <vector>

using namespace UIKit;

namespace {

// Builds lists, loaders and components, mostly from JSON packages, and checks what comes out:
// counts, places, render order, text and logged errors. Typically a test writes its package
// through AddPackage, creates a component by name and looks up its children by theirs. This
// package serves several tests: its box holds a plain list, a looping list, two loaders and a rich
// text. A row is 100 high, and the expected list positions rest on that.
const char* kPackage = R"({"name": "P", "id": "pk01", "design": [1080, 1920],
  "items": {"coin": {"id": "img7", "type": "image", "file": "UI/P/coin.png"}},
  "components": {
    "row": {"id": "r01", "base": "button", "size": [300, 100], "children": [{"name": "title", "type": "text"}]},
    "other": {"id": "r02", "size": [300, 50]},
    "box": {"id": "b01", "size": [300, 250], "children": [
      {"name": "lst", "type": "list", "size": [300, 250], "defaultItem": "row", "lineGap": 10, "items": 3},
      {"name": "wheel", "type": "list", "size": [300, 250], "defaultItem": "ui://pk01r01", "loop": true},
      {"name": "icon", "type": "loader", "url": "ui://pk01img7"},
      {"name": "pic", "type": "loader", "url": "Sprites/Egg/Chicken"},
      {"name": "rich", "type": "richtext", "text": "a[br]b"}]}}})";

TEST_F(ToolkitTest, ItemsComeFromThePoolAgainWithTheirListeners) {
    AddPackage("P", kPackage);
    auto box = UIPackage::CreateObject("P", "box");
    auto* list = box->GetChild<GList>("lst");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numItems(), 3);
    std::vector<GObject*> first;
    for (int i = 0; i < 3; ++i) first.push_back(list->GetChildAt(i));
    // Two rows and two gaps lie above the third item: 2 * (100 + 10) = 220.
    EXPECT_EQ(list->GetChildAt(2)->y(), 220.f) << "items are laid out with the line gap";
    std::vector<int> clicked;
    // The event carries the clicked item as a GObject*. The any_cast must name exactly that type,
    // or it throws.
    list->onClickItem.Add(EventCallback([&](EventContext* c) {
        clicked.push_back(list->GetChildIndex(std::any_cast<GObject*>(c->data)));
    }));
    list->SetNumItems(1);
    EXPECT_EQ(list->poolSize(), 2);
    list->SetNumItems(3);
    EXPECT_EQ(list->poolSize(), 0);
    // Compared as a set, since the order in which the pool hands its items back is not part of the
    // rule.
    std::set<GObject*> again;
    for (int i = 0; i < 3; ++i) again.insert(list->GetChildAt(i));
    EXPECT_EQ(again, std::set<GObject*>(first.begin(), first.end())) << "the same objects come back";
    list->GetChildAt(2)->FireClick();
    // Item 2 was in use, pooled and used again. A listener added a second time on reuse would give
    // {2, 2}, and a lost one an empty list.
    EXPECT_EQ(clicked, std::vector<int>{2});

    list->RemoveChildrenToPool();
    EXPECT_EQ(list->numItems(), 0);
    // The pool holds three rows but none of this component, so a new object is made and the pool
    // stays at 3. Items are reused only for their own URL.
    GObject* added = list->AddItemFromPool("ui://pk01r02");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->height(), 50.f);
    EXPECT_EQ(list->poolSize(), 3);

    std::vector<int> rendered;
    list->itemRenderer = [&](int index, GObject*) { rendered.push_back(index); };
    list->RemoveChildrenToPool();
    list->SetNumItems(2);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1}));
}

TEST_F(ToolkitTest, ALoopingListShowsFewItemsAndWrapsTheirIndices) {
    AddPackage("P", kPackage);
    auto box = UIPackage::CreateObject("P", "box");
    auto* wheel = box->GetChild<GList>("wheel");
    ASSERT_TRUE(wheel->isVirtual() && wheel->isLoop());
    std::vector<int> shown;
    wheel->itemRenderer = [&](int index, GObject*) { shown.push_back(index); };
    wheel->SetNumItems(8);
    EXPECT_EQ(wheel->numItems(), 8);
    // Three rows can fill the view only when it starts near a row's edge. Scrolled by 80 it spans
    // 80 to 330 and touches rows 0 to 3.
    EXPECT_EQ(wheel->numChildren(), 4) << "a 250-unit view of 100-unit items needs four";
    // One round is 8 * 100 = 800, and the looping content is three rounds long.
    EXPECT_EQ(wheel->scrollPane()->contentHeight(), 2400.f);
    shown.clear();
    wheel->scrollPane()->SetPosY(700.f);
    // 700 / 100 puts item 7 at the top, and the next rows wrap: 8, 9 and 10 modulo 8 are 0, 1 and
    // 2. Item 0 is therefore the second child.
    EXPECT_EQ(shown, (std::vector<int>{7, 0, 1, 2}));
    EXPECT_EQ(wheel->ItemIndexToChildIndex(0), 1);
}

TEST_F(ToolkitTest, AScrollPaneLimitsItsPositionAndReportsFractions) {
    GComponent owner;
    owner.SetSize(300, 200);
    ScrollPane* pane = owner.EnableScrollPane(true);
    pane->SetContentSize(300, 600);
    struct Case {
        float set, pos, perc;
    };
    // The position can run from 0 to 600 - 200 = 400, and the fraction is taken of that range: 200
    // / 400 = 0.5. Values outside it are held at the nearer end.
    for (const Case& c : {Case{-50, 0, 0}, Case{200, 200, 0.5f}, Case{900, 400, 1}}) {
        pane->SetPosY(c.set);
        EXPECT_FLOAT_EQ(pane->posY(), c.pos) << c.set;
        EXPECT_FLOAT_EQ(pane->percY(), c.perc) << c.set;
    }
    // The loop leaves the position at its end, 400, so the shorter content has to pull it back.
    // With no range left the fraction must be 0 and not a division by zero.
    pane->SetContentSize(300, 100);
    EXPECT_FLOAT_EQ(pane->posY(), 0.f) << "content smaller than the view does not scroll";
    EXPECT_FLOAT_EQ(pane->percY(), 0.f);
}

// A row that folds its hidden items: the shown ones close up from the start, and a hidden one waits
// where it will show, after the shown ones before it.
TEST_F(ToolkitTest, AFoldingListClosesUpAroundItsShownItems) {
    AddPackage("P", R"({"name": "P", "id": "p1", "components": {
        "item": {"id": "i1", "base": "button", "size": [100, 50]},
        "frame": {"id": "f1", "size": [400, 100], "children": [
            {"name": "fold", "type": "list", "size": [400, 100], "layout": "row", "columnGap": 10,
             "foldInvisibleItems": true, "defaultItem": "item", "items": 4},
            {"name": "keep", "type": "list", "size": [400, 100], "layout": "row", "columnGap": 10,
             "defaultItem": "item", "items": 4}]}}})");
    auto frame = UIPackage::CreateObject("P", "frame");
    for (const char* name : {"fold", "keep"}) {
        SCOPED_TRACE(name);
        auto* list = frame->GetChild<GList>(name);
        ASSERT_NE(list, nullptr);
        list->GetChildAt(0)->visible = false;
        list->GetChildAt(2)->visible = false;
        list->RefreshLayout();
        // Made into a string first, because comparing two char pointers would compare addresses
        // and not the text.
        const bool folds = std::string(name) == "fold";
        EXPECT_EQ(list->foldInvisibleItems, folds);
        const std::vector<float> xs = {list->GetChildAt(0)->x(), list->GetChildAt(1)->x(), list->GetChildAt(2)->x(),
                                       list->GetChildAt(3)->x()};
        // Folded, items 1 and 3 take 0 and 110; hidden item 0 waits at 0 and hidden item 2 at 110,
        // behind item 1. The width is 2 * 100 + 10 = 210. Unfolded, hidden items keep their room:
        // 4 * 100 + 3 * 10 = 430.
        EXPECT_EQ(xs, folds ? std::vector<float>({0, 0, 110, 110}) : std::vector<float>({0, 110, 220, 330}));
        EXPECT_FLOAT_EQ(list->scrollPane()->contentWidth(), folds ? 210.f : 430.f);
    }
}

TEST_F(ToolkitTest, LoadersKnowPackageItemsAndKeepFilePaths) {
    AddPackage("P", kPackage);
    auto box = UIPackage::CreateObject("P", "box");
    auto* icon = box->GetChild<GLoader>("icon");
    auto* pic = box->GetChild<GLoader>("pic");
    EXPECT_EQ(icon->contentItem(), "coin");
    EXPECT_TRUE(icon->isUIItem());
    EXPECT_EQ(pic->url(), "Sprites/Egg/Chicken");
    EXPECT_EQ(pic->contentItem(), "");
    // Package and item by name, with a slash between, lead to the same item as the two ids run
    // together.
    EXPECT_EQ(UIPackage::GetItemByURL("ui://P/row"), UIPackage::GetItemByURL("ui://pk01r01"));
    EXPECT_EQ(UIPackage::GetItemByURL("ui://pk01zzz"), nullptr);
    auto image = UIPackage::CreateObjectFromURL("ui://pk01img7");
    ASSERT_NE(dynamic_cast<GImage*>(image.get()), nullptr);
}

TEST_F(ToolkitTest, RichTextGoesThroughTheToolkitsParser) {
    struct LineBreaks : UBBParser {
        LineBreaks() {
            handlers["br"] = [](std::string_view, bool end, std::string_view) { return end ? "" : "\n"; };
        }
    };
    // The parser is shared by the whole toolkit, so it is set before the box is created and
    // dropped at the end of the test. The text check is an EXPECT, so a mismatch still reaches
    // that last step.
    UBBParser::inst = std::make_shared<LineBreaks>();
    AddPackage("P", kPackage);
    auto box = UIPackage::CreateObject("P", "box");
    EXPECT_EQ(box->GetChild("rich")->text(), "a\nb");
    UBBParser::inst.reset();
}

TEST_F(ToolkitTest, ABrokenPackageIsReportedAndNotAdded) {
    struct Case {
        const char* what;
        const char* json;
    };
    for (const Case& c : {Case{"not JSON", "{oops"}, Case{"no components", R"({"name": "B"})"},
                          Case{"an array", "[]"}}) {
        EXPECT_EQ(AddPackage("B", c.json), nullptr) << c.what;
        EXPECT_EQ(UIPackage::GetByName("B"), nullptr) << c.what;
        // Every round uses the path UI/B, so the file and its loaded asset are dropped to keep one
        // case's text from serving the next.
        std::filesystem::remove(dir_ / "UI" / "B.json");
        Resources::UnloadUnusedAssets();
    }
    EXPECT_EQ(UIPackage::AddPackage("UI/Missing"), nullptr);
}

TEST_F(ToolkitTest, OneInstanceOfAComponentMayShowOtherContentInItsChildren) {
    AddPackage("Q", R"({"name": "Q", "id": "q001",
      "items": {"gem": {"id": "g1", "type": "image"}},
      "components": {
        "counter": {"id": "c1", "children": [{"name": "icon", "type": "loader", "url": "ui://q001g0"},
                                             {"name": "count", "type": "text", "text": "0"}]},
        "hud": {"id": "h1", "children": [
          {"name": "plain", "component": "counter"},
          {"name": "gems", "component": "counter", "overrides": {"icon": {"url": "gem"}, "count": {"text": "7", "visible": false}}},
          {"name": "broken", "component": "counter", "overrides": {"nothing": {"text": "x"}}}]}}})");
    // Errors are gathered only while the hud is created; the listener is removed before the
    // checks.
    std::vector<std::string> errors;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    std::unique_ptr<GComponent> hud = UIPackage::CreateObject("Q", "hud");
    listener.Remove();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(static_cast<GLoader*>(hud->GetChildByPath("plain.icon"))->url(), "ui://q001g0");
    // The override gives the item's name, gem, and the loader ends up with the full URL made of
    // the ids q001 and g1.
    EXPECT_EQ(static_cast<GLoader*>(hud->GetChildByPath("gems.icon"))->url(), "ui://q001g1");
    EXPECT_EQ(hud->GetChildByPath("gems.count")->text(), "7");
    EXPECT_FALSE(hud->GetChildByPath("gems.count")->visible);
    EXPECT_EQ(hud->GetChildByPath("plain.count")->text(), "0") << "the other instance keeps the component's own";
    // Comparing the whole list also shows that the valid overrides log nothing. The unknown child
    // costs one error, and the hud is still built.
    EXPECT_EQ(errors, std::vector<std::string>{"UI package Q: broken overrides no child nothing"});
}

// Rows that name what they stand for: items given by title are default items with that title,
// beside items named by their component.
TEST_F(ToolkitTest, ListItemsGivenByTitleAreDefaultItemsWithThatTitle) {
    AddPackage("P", R"({"name": "P", "id": "p1", "components": {
        "row": {"id": "r1", "base": "label", "size": [300, 50], "children": [{"name": "title", "type": "text"}]},
        "plain": {"id": "r2", "size": [300, 50]},
        "frame": {"id": "f1", "size": [300, 300], "children": [
            {"name": "lst", "type": "list", "size": [300, 300], "defaultItem": "row",
             "items": [{"title": "Common"}, "plain", {"title": "Rare"}]}]}}})");
    auto frame = UIPackage::CreateObject("P", "frame");
    auto* list = frame->GetChild<GList>("lst");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numItems(), 3);
    // The plain component has no label base, so the cast gives null and the marker text shows that
    // no title was forced on it.
    auto title = [&](int i) {
        auto* label = dynamic_cast<GLabel*>(list->GetChildAt(i));
        return label != nullptr ? label->title() : std::string("(no label)");
    };
    EXPECT_EQ(title(0), "Common");
    EXPECT_EQ(title(1), "(no label)");
    EXPECT_EQ(title(2), "Rare");
}

} // namespace

// A component names the child that masks the others; a wrong name is reported and leaves no mask.
TEST_F(ToolkitTest, AComponentsMaskIsTheChildItNames) {
    AddPackage("M", R"({"name": "M", "id": "pkm1", "design": [1080, 1920], "items": {}, "components": {
      "hole": {"id": "h01", "size": [100, 100], "mask": "cut", "reversedMask": true,
               "children": [{"name": "dim", "type": "graph", "color": "#00000080"}, {"name": "cut", "type": "graph"}]},
      "window": {"id": "w01", "size": [100, 100], "mask": "cut", "children": [{"name": "cut", "type": "graph"}]},
      "broken": {"id": "x01", "size": [100, 100], "mask": "nothing"}}})");
    auto hole = UIPackage::CreateObject("M", "hole");
    ASSERT_NE(hole, nullptr);
    // The cut child is listed second, so the mask is found by its name and not by its place.
    EXPECT_EQ(hole->mask, hole->GetChild("cut"));
    EXPECT_TRUE(hole->reversedMask);
    // The last two digits of the colour are its alpha: 0x80 is 128, about 0.502 of 255.
    EXPECT_NEAR(hole->GetChild<GGraph>("dim")->color.a, 128.f / 255.f, 1e-3f);
    auto window = UIPackage::CreateObject("M", "window");
    EXPECT_EQ(window->mask, window->GetChild("cut"));
    EXPECT_FALSE(window->reversedMask);
    std::vector<std::string> errors;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    auto broken = UIPackage::CreateObject("M", "broken");
    listener.Remove();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->mask, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"UI package M: broken has no mask child nothing"});
}

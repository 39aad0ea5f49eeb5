// Every binding class built from the shipped packages: each bound field exists with its kind,
// each URL names its component, and the lists the HUD and windows rely on hold their items.
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"
#include "ui/bindings/GameBinder.h"
#include "ui/bindings/GearsBinder.h"
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/UITool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Collects error lines for as long as it lives. Registration happens in the constructor body, when
// the mutex and the list already exist, and the destructor removes the listener before they go
// away. The lock covers lines logged from another thread.
class Errors {
public:
    Errors() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            std::lock_guard lock(m_);
            if (level == LogLevel::Error) lines_.push_back(line);
        });
    }
    ~Errors() { Log::RemoveListener(id_); }
    std::vector<std::string> lines() const {
        // Returns a copy made under the lock, so the caller can compare it while logging goes on.
        std::lock_guard lock(m_);
        return lines_;
    }

private:
    int id_ = 0;
    mutable std::mutex m_;
    std::vector<std::string> lines_;
};

// Returns void because the ASSERT macros leave by a plain return. Inside the ForEach lambda they
// leave only that call, so one class that cannot be created does not stop the checks of the
// others.
template <class Binder> void CheckPackage(const std::string& packageName) {
    Binder::BindAll();
    bool added = false;
    // The flag is read right after the call, so loading has to finish, callback included, before
    // LoadUIPackage returns.
    UITool::LoadUIPackage(packageName, Action<>([&] { added = true; }), true, "");
    ASSERT_TRUE(added) << packageName;
    const UIKit::UIPackage* package = UIKit::UIPackage::GetByName(packageName);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->designWidth(), 1080.f) << packageName;
    EXPECT_EQ(package->designHeight(), 1920.f) << packageName;
    int classes = 0;
    // The type_identity argument carries the class as a type only, so no instance exists until
    // CreateInstance is called below.
    Binder::ForEach([&]<class T>(std::type_identity<T>) {
        ++classes;
        // Created anew for each class and before the instance, so errors logged while building it
        // are charged to the right component.
        Errors errors;
        std::unique_ptr<T> made = T::CreateInstance();
        ASSERT_NE(made, nullptr) << T::ComponentName;
        EXPECT_EQ(T::PackageName, packageName);
        EXPECT_EQ(package->ItemURL(T::ComponentName), T::URL) << T::ComponentName;
        // Uses EXPECT so that one run lists every unbound field of the class, not just the first.
        for (const UI::BindingField& f : made->BoundFields())
            EXPECT_TRUE(f.bound) << T::ComponentName << "." << f.name << " is missing or not a " << f.type;
        EXPECT_EQ(errors.lines(), std::vector<std::string>{}) << T::ComponentName;
        made->Dispose();
    });
    // With an empty class list the checks above would pass without testing anything.
    EXPECT_GT(classes, 0);
}

TEST(BindingCrossCheckTest, EveryPreloadBindingFindsItsFields) { CheckPackage<UI::Preload::PreloadBinder>("Preload"); }
TEST(BindingCrossCheckTest, EveryGameBindingFindsItsFields) { CheckPackage<UI::Game::GameBinder>("Game"); }
TEST(BindingCrossCheckTest, EveryGearsBindingFindsItsFields) { CheckPackage<UI::Gears::GearsBinder>("Gears"); }

TEST(BindingCrossCheckTest, TheHudIsBuiltOfItsBindingClassesAndAuthoredItems) {
    UI::Game::GameBinder::BindAll();
    UITool::LoadUIPackage("Game", Action<>(), true, "");
    auto hud = UI::Game::UIGameMainFrame::CreateInstance();
    ASSERT_NE(hud, nullptr);
    // The casts look at the type of the object actually built, which shows whether the package
    // component was created as its binding class.
    EXPECT_NE(dynamic_cast<UI::Game::UIcomBagList*>(hud->comBagList), nullptr);
    EXPECT_NE(dynamic_cast<UI::Game::UIbtnGeneral_icon_red_point*>(hud->btnAchievement), nullptr);
    EXPECT_FLOAT_EQ(hud->txtTip->alpha, 0.f);

    UIKit::GList* row = hud->lstButton;
    // Stops the test on a wrong count, since the fixed indexes below rely on it.
    ASSERT_EQ(row->numChildren(), 8);
    using namespace UI::Game;
    EXPECT_NE(dynamic_cast<UIbtnPay*>(row->GetChildAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<UIbtnPay*>(row->GetChildAt(5)), nullptr);
    EXPECT_NE(dynamic_cast<UIbtnUpgrade*>(row->GetChildAt(6)), nullptr);
    EXPECT_NE(dynamic_cast<UIbtnAcceptAd*>(row->GetChildAt(7)), nullptr);
    // The remaining four slots only need to be buttons of some kind.
    for (int i : {0, 2, 3, 4}) EXPECT_NE(dynamic_cast<UIKit::GButton*>(row->GetChildAt(i)), nullptr) << i;

    UIKit::GList* bag = hud->comBagList->lstBag;
    ASSERT_EQ(bag->numChildren(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_NE(dynamic_cast<UIcomBagItem*>(bag->GetChildAt(i)), nullptr) << i;

    auto* pay = static_cast<UIbtnPay*>(row->GetChildAt(1));
    EXPECT_EQ(pay->canAfford->selectedIndex(), 1) << "affordable by default";
    // Selecting page 0 must grey the background by itself; the test never sets grayed directly.
    pay->canAfford->SetSelectedIndex(0);
    EXPECT_TRUE(pay->GetChild("bg")->grayed);

    auto shop = UIEggShopUpgradeFrame::CreateInstance();
    EXPECT_EQ(shop->lstLuckyPiece->numChildren(), 7);
    EXPECT_NE(dynamic_cast<UIEggShopLuckyPiece*>(shop->lstLuckyPiece->GetChildAt(6)), nullptr);

    auto piece = UIcomTaskPiece::CreateInstance();
    // Both of these pages must block the button, while WaitCollect below must allow it, so
    // touchable has to follow the selected page and cannot be a fixed setting.
    for (const char* page : {"Idle", "Clear"}) {
        piece->State->SetSelectedPage(page);
        EXPECT_FALSE(piece->btnCollectDiamond->touchable) << page;
    }
    piece->State->SetSelectedPage("WaitCollect");
    EXPECT_TRUE(piece->btnCollectDiamond->touchable);

    const UIKit::UIPackage::Item* money = UIKit::UIPackage::GetItemByURL("ui://66llt7zdto74t2wkc");
    // Must stop here on null, because the next line reads the item's type.
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->type, "image");
    ASSERT_NE(UIKit::UIPackage::GetItemByURL("ui://66llt7zdr6ynt2wq8"), nullptr);
}

} // namespace

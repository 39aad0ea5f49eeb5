#pragma once
// The real HUD over an economy test's world: the shipped Game package in the test's asset folder,
// the window table registered and GAME_MAIN opened, as start-up does once the scene has loaded;
// and what its parts show, found by their paths in the frame.
#include "core/SaveTestSupport.h"
#include "core/startup/WinTool.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"

#include <functional>
#include <string>

namespace hudtest {

// `put` writes a text asset into the test's asset folder (path without ".json").
inline GameMainWindow* OpenHud(const std::function<void(const std::string&, const std::string&)>& put) {
    put("UI/Game", savetest::ReadFile(std::string(HATCH_ASSETS_DIR) + "/UI/Game.json"));
    WinTool::RegisterWindows();
    WindowManager::Open(WindowId::GAME_MAIN);
    return GameMainWindow::inst;
}

// Closes every window while the game's event slots still exist.
inline void CloseHud() { WindowManager::ResetForTests(); }

// The HUD open for one scope, closed however the scope ends.
class ScopedHud {
public:
    explicit ScopedHud(const std::function<void(const std::string&, const std::string&)>& put) : hud(OpenHud(put)) {}
    ~ScopedHud() { CloseHud(); }
    ScopedHud(const ScopedHud&) = delete;
    ScopedHud& operator=(const ScopedHud&) = delete;
    GameMainWindow* const hud;
};

// Slot `index` of the bag strip, or none.
inline UI::Game::UIcomBagItem* BagSlot(GameMainWindow& hud, int index) {
    auto* list = dynamic_cast<UIKit::GList*>(hud.GetUIObject("comBagList.lstBag"));
    if (list == nullptr || index < 0 || index >= list->numChildren()) return nullptr;
    return dynamic_cast<UI::Game::UIcomBagItem*>(list->GetChildAt(index));
}

// The icon the slot shows, empty for an empty slot.
inline std::string BagSlotIcon(GameMainWindow& hud, int index) {
    UI::Game::UIcomBagItem* slot = BagSlot(hud, index);
    return slot != nullptr && slot->loadIcon != nullptr ? slot->loadIcon->url() : "(no slot)";
}

// The slot the strip highlights, -1 for none.
inline int SelectedBagSlot(GameMainWindow& hud) {
    for (int i = 0; UI::Game::UIcomBagItem* slot = BagSlot(hud, i); ++i)
        if (slot->isSelected != nullptr && slot->isSelected->selectedIndex() == 1) return i;
    return -1;
}

// The text tip: what it says and where its top left sits on the UI root.
inline UIKit::GTextField* TipText(GameMainWindow& hud) {
    return dynamic_cast<UIKit::GTextField*>(hud.GetUIObject("txtTip"));
}
inline Vector2 TipRootPosition(GameMainWindow& hud) {
    UIKit::GTextField* tip = TipText(hud);
    return tip != nullptr && tip->parent() != nullptr ? tip->parent()->LocalToRoot(tip->xy()) : Vector2(-1.f);
}

} // namespace hudtest

#pragma once
// The real HUD over an economy test's world: the shipped Game package in the test's asset folder,
// the window table registered and GAME_MAIN opened, as start-up does once the scene has loaded.
#include "core/SaveTestSupport.h"
#include "core/startup/WinTool.h"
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

} // namespace hudtest

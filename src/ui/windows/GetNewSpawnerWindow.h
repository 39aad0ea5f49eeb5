#pragma once
// The window that presents an egg spawner: its icon and name over a background the player taps to
// dismiss. The tutorial opens it and points into it.
#include "config/Enums.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/WindowExtend.h"

namespace UI::Game {
class UIGetNewSpawnerFrame;
}

class GetNewSpawnerWindow : public WindowExtend, public IGuideableWindow {
public:
    GetNewSpawnerWindow();
    ~GetNewSpawnerWindow() override;
    // The window while it exists, else none.
    static inline GetNewSpawnerWindow* inst = nullptr;

    void SetSpawnerInfo(cfg::EnumEggType eggType, cfg::EnumAddition addition);
    // A tap on the background.
    void OnClickBg();

    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    UI::Game::UIGetNewSpawnerFrame* panel() const { return _uiPanel; }
    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    UI::Game::UIGetNewSpawnerFrame* _uiPanel = nullptr;
};

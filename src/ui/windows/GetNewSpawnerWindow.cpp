/*
 * Fills the spawner panel and gates the dismissing tap through the touchable flag of imgBg. OnInit
 * sets the flag to false, the end of the show transition sets it to true, and a tap or OnHide sets
 * it to false again. SetSpawnerInfo does nothing until OnInit has bound the panel, so the window
 * has to be initialised before it is filled.
 */
#include "ui/windows/GetNewSpawnerWindow.h"

#include "config/ConfigManager.h"
#include "core/startup/WindowId.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

namespace GF = GuideableFrame;

GetNewSpawnerWindow::GetNewSpawnerWindow() { fitType = FitScreen::FullScreen; }

GetNewSpawnerWindow::~GetNewSpawnerWindow() {
    // Compared first, so that destroying an older window does not clear the pointer a newer one
    // stored in OnInit.
    if (inst == this) inst = nullptr;
}

void GetNewSpawnerWindow::OnInit() {
    WindowExtend::OnInit();
    inst = this;
    _uiPanel = dynamic_cast<UI::Game::UIGetNewSpawnerFrame*>(contentPane());
    if (_uiPanel != nullptr && _uiPanel->imgBg != nullptr) {
        _uiPanel->imgBg->touchable = false;
        _uiPanel->imgBg->onClick.Add([this](UIKit::EventContext*) { OnClickBg(); });
    }
}

void GetNewSpawnerWindow::OnShown() {
    WindowExtend::OnShown();
    if (_uiPanel == nullptr) return;
    // The panel is tested again when the transition ends, because Dispose sets it to null. Without
    // a transition the same step runs at once, or the background would never accept a tap.
    auto done = [this] {
        if (_uiPanel != nullptr && _uiPanel->imgBg != nullptr) _uiPanel->imgBg->touchable = true;
    };
    if (_uiPanel->transShow != nullptr) _uiPanel->transShow->Play(done);
    else done();
}

void GetNewSpawnerWindow::OnClickBg() {
    // Taps during either transition do nothing: the background is untouchable then.
    if (_uiPanel == nullptr || _uiPanel->imgBg == nullptr || !_uiPanel->imgBg->touchable) return;
    _uiPanel->imgBg->touchable = false;
    auto close = [] { WindowManager::Close(WindowId::GET_NEW_SPAWNER, false); };
    if (_uiPanel->transHide != nullptr) _uiPanel->transHide->Play(close);
    else close();
}

void GetNewSpawnerWindow::OnHide() {
    if (_uiPanel != nullptr && _uiPanel->imgBg != nullptr) _uiPanel->imgBg->touchable = false;
    WindowExtend::OnHide();
}

void GetNewSpawnerWindow::Dispose() {
    _uiPanel = nullptr;
    if (inst == this) inst = nullptr;
    WindowExtend::Dispose();
}

void GetNewSpawnerWindow::SetSpawnerInfo(cfg::EnumEggType eggType, cfg::EnumAddition addition) {
    if (_uiPanel == nullptr) return;
    // Without a table row the name keeps its former text. The icon is still set, since its URL
    // comes from the two enums and not from the row.
    if (const cfg::EggSpawnerData* row = cfg::ConfigManager::inst().GetEggSpawnerData(eggType, addition)) {
        if (_uiPanel->txtName != nullptr) _uiPanel->txtName->SetText(row->Name);
    }
    if (_uiPanel->loadSpawnerIcon != nullptr)
        _uiPanel->loadSpawnerIcon->SetURL(GameLogic::Egg::EggSpawnerFactory::GetEggSpawnerIconUrl(eggType, addition));
}

void GetNewSpawnerWindow::ShowUIObject(const std::string& path) { GF::Show(_uiPanel, path, false, "GetNewSpawnerWindow"); }
void GetNewSpawnerWindow::HideUIObject(const std::string& path) { GF::Hide(_uiPanel, path, false); }
UIKit::GObject* GetNewSpawnerWindow::GetUIObject(const std::string& path) { return GF::Find(_uiPanel, path, false); }
Vector2 GetNewSpawnerWindow::GetUIObjectPosition(const std::string& path) { return GF::Position(_uiPanel, path, false); }
Vector2 GetNewSpawnerWindow::GetUIObjectSize(const std::string& path) { return GF::Size(_uiPanel, path, false); }

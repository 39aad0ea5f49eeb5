/*
 * Starts the languages and services, then builds and launches the procedure machine that runs the
 * game. OnInit subscribes to two messages and calls DelayInit, which raises _loadCnt to 1 and
 * tries CheckStartGame. If consent has not finished by then, the UMP_INIT message repeats the
 * check later. Dispose undoes the subscriptions.
 */
#include "ui/preload/PreloadWindow.h"

#include "core/startup/GameProcedure.h"
#include "core/startup/InitProcedure.h"
#include "core/text/LangueModel.h"
#include "framework/ProcedureMgr.h"
#include "library/MsgType.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIConfig.h"
#include "services/ThirdInit.h"
#include "ui/framework/UITool.h"
#include "ui/framework/UIStacker.h"

#include <memory>

PreloadWindow::PreloadWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = true;
}

void PreloadWindow::OnInit() {
    UIStacker::OcclusionFullWinUpdate(false);
    OcclusionFullWinExtend::OnInit();
    // The cast gives null for content of another type, and SetLoadProgress then does nothing.
    _uiPanel = dynamic_cast<UI::Preload::UIPreloadFrame*>(contentPane());
    VorLabs::MsgType::LOBBY_MAIN_OPEN += Action<>::Bind(this, &PreloadWindow::OnLobbyMainOpen);
    VorLabs::MsgType::UMP_INIT += Action<>::Bind(this, &PreloadWindow::OnUmpInit);
    _subscribed = true;
    // This comes after the subscriptions, so a consent signal raised while the services start is
    // not missed.
    DelayInit();
}

void PreloadWindow::DelayInit() {
    LangueModel::inst().Init();
    if (ThirdInit* third = ThirdInit::inst()) third->Init();
    else Debug::LogError("PreloadWindow: the first scene has no ThirdInit; the services do not start");
    // While the count is 0, CheckStartGame refuses to start, so the game cannot begin before the
    // packages are removed.
    _loadCnt = 0;
    UITool::RemoveAllPackage();
    ++_loadCnt;
    CheckStartGame();
}

void PreloadWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetLoadProgress(0.f);
}

void PreloadWindow::OnUpdateOcclus(bool show) {
    OcclusionFullWinExtend::OnUpdateOcclus(show);
    visible = show;
}

// Keeps the loading window above the lobby that has just opened.
void PreloadWindow::OnLobbyMainOpen() { BringToFront(); }

void PreloadWindow::OnUmpInit() { CheckStartGame(); }

void PreloadWindow::OnLoadComplete() {
    ++_loadCnt;
    CheckStartGame();
}

void PreloadWindow::CheckStartGame() {
    ThirdInit* third = ThirdInit::inst();
    if (_loadCnt != 1 || third == nullptr || !third->isUmpInit()) return;
    // The game starts once per process: a second consent signal must not build a second machine.
    if (_gameStarted) return;
    // Set before the work below, so a nested call returns early.
    _gameStarted = true;
    Debug::Log("CheckStartGame");
    UIKit::FontManager::RegisterFont(Resources::Load<TextAsset>("Fonts/LilitaOne"), "LilitaOne");
    auto init = std::make_shared<InitProcedure>();
    auto game = std::make_shared<GameProcedure>();
    Framework::ProcedureMgr& procedures = Framework::ProcedureMgr::inst();
    procedures.AddProcedure(init);
    procedures.AddProcedure(game);
    // Both procedures are registered and the entry is chosen before the machine is created.
    procedures.SetEntryProcedure(init);
    procedures.CreateProcedureFSM();
}

void PreloadWindow::SetLoadProgress(float progress) {
    if (_uiPanel == nullptr || _uiPanel->comLoadProgress == nullptr) return;
    // A progress of 0.42 moves the bar to 42 and labels it "42%".
    const double value = static_cast<double>(progress) * 100.0;
    _uiPanel->comLoadProgress->SetValue(value);
    const std::string label = Format("{0:F0}%", value);
    if (_uiPanel->comLoadProgress->txtProgress != nullptr) _uiPanel->comLoadProgress->txtProgress->SetText(label);
    else _uiPanel->comLoadProgress->SetText(label);
}

void PreloadWindow::Dispose() {
    _uiPanel = nullptr;
    // The flag keeps a second Dispose, or one without a preceding OnInit, from removing handlers
    // that are not there.
    if (_subscribed) {
        VorLabs::MsgType::LOBBY_MAIN_OPEN -= Action<>::Bind(this, &PreloadWindow::OnLobbyMainOpen);
        VorLabs::MsgType::UMP_INIT -= Action<>::Bind(this, &PreloadWindow::OnUmpInit);
        _subscribed = false;
    }
    OcclusionFullWinExtend::Dispose();
    UIStacker::OcclusionFullWinUpdate(false);
}

#pragma once
// The loading window: covers the screen while the languages and the outside services start and
// the game scene loads, and starts the game once the UI is ready and consent has finished.
#include "ui/bindings/PreloadBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

class PreloadWindow : public OcclusionFullWinExtend {
public:
    PreloadWindow();

    // progress: a fraction 0..1; the bar shows progress x 100, its text "{0:F0}%".
    void SetLoadProgress(float progress);
    void CheckStartGame();
    void OnLoadComplete();

    int loadCnt() const { return _loadCnt; }
    UI::Preload::UIPreloadFrame* panel() const { return _uiPanel; }
    // Whether the game has been started from here.
    bool gameStarted() const { return _gameStarted; }

    void Dispose() override;
    void OnUpdateOcclus(bool show) override;

protected:
    void OnInit() override;
    void OnShown() override;

private:
    void OnLobbyMainOpen();
    void OnUmpInit();
    void DelayInit();

    UI::Preload::UIPreloadFrame* _uiPanel = nullptr;
    int _loadCnt = 0;
    bool _gameStarted = false;
    bool _subscribed = false;
};

#pragma once
// The settings window: music, sound and vibration switches, the version label, and the hidden
// game-master password field that five taps on the label reveal.
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

class SettingWindow : public OcclusionFullWinExtend {
public:
    SettingWindow();

    UI::Game::UISettingFrame* panel() const { return _uiPanel; }
    int countOfClickVersionId() const { return _countOfClickVersionId; }
    // Redraws the three switches from the audio settings, without gear tweens.
    void UpdateToggleState();

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnMusicToggleClick(UIKit::EventContext* context);
    void OnSoundToggleClick(UIKit::EventContext* context);
    void OnHapticsToggleClick(UIKit::EventContext* context);
    void OnVersionIdClick(UIKit::EventContext* context);
    void OnGmPasswordChanged(UIKit::EventContext* context);
    void OnCloseClick(UIKit::EventContext* context);

    UI::Game::UISettingFrame* _uiPanel = nullptr;
    int _countOfClickVersionId = 0;
};

/*
 * Runs the settings panel: a click flips a mute flag in the audio manager and the switches are
 * then redrawn from those flags, so the window keeps no audio state of its own. OnInit connects
 * the controls and Dispose disconnects the same set, while showing and hiding turn the player's
 * joystick off and on. Taps on the version label are counted to reveal the password field, where a
 * matching text stores an unlock flag in the preferences and raises a message. An absent panel,
 * control or audio manager makes the step that needs it do nothing.
 */
#include "ui/windows/SettingWindow.h"

#include "core/audio/AudioManager.h"
#include "core/globals/ABConfig.h"
#include "core/globals/GameSettings.h"
#include "core/globals/PrefsDef.h"
#include "economy/player/Player.h"
#include "library/MsgType.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "ui/framework/WindowManager.h"

namespace {

using UIKit::EventCallback;

// Page 0 stands for muted and page 1 for on, so the flag is inverted here: muted true selects 0.
void SetToggle(UI::Game::UItoggleSetting* toggle, bool muted) {
    if (toggle != nullptr && toggle->Toggle != nullptr) toggle->Toggle->SetSelectedIndex(muted ? 0 : 1);
}

// One helper serves both directions, so OnInit and Dispose can list the same pairs of control and
// callback; keep the two lists equal when a control is added.
void BindClick(UIKit::GObject* target, const EventCallback& callback, bool add) {
    if (target == nullptr) return;
    if (add) target->onClick.Add(callback);
    else target->onClick.Remove(callback);
}

void SetJoystick(bool active) {
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}

} // namespace

SettingWindow::SettingWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

void SettingWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UISettingFrame*>(contentPane());
    // The cast gives null for absent content and for content of another type. Nothing is connected
    // then, and the later methods test the pointer again.
    if (_uiPanel == nullptr) return;
    BindClick(_uiPanel->togMusic, EventCallback::Bind(this, &SettingWindow::OnMusicToggleClick), true);
    BindClick(_uiPanel->togSound, EventCallback::Bind(this, &SettingWindow::OnSoundToggleClick), true);
    BindClick(_uiPanel->togVibrate, EventCallback::Bind(this, &SettingWindow::OnHapticsToggleClick), true);
    BindClick(_uiPanel->btnClose, EventCallback::Bind(this, &SettingWindow::OnCloseClick), true);
    BindClick(_uiPanel->txtVersionId, EventCallback::Bind(this, &SettingWindow::OnVersionIdClick), true);
    if (_uiPanel->infGmPassword != nullptr)
        _uiPanel->infGmPassword->onChanged.Add(EventCallback::Bind(this, &SettingWindow::OnGmPasswordChanged));
}

void SettingWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoystick(false);
    UpdateToggleState();
    if (_uiPanel != nullptr && _uiPanel->txtVersionId != nullptr) _uiPanel->txtVersionId->SetText(Application::version());
    // Each showing starts from zero, so taps from two showings do not add up.
    _countOfClickVersionId = 0;
}

void SettingWindow::OnHide() {
    SetJoystick(true);
    OcclusionFullWinExtend::OnHide();
}

// Bind builds fresh callbacks here, so removal rests on the same object and method matching what
// OnInit added. The panel pointer is cleared last because the removals go through it.
void SettingWindow::Dispose() {
    if (_uiPanel != nullptr) {
        BindClick(_uiPanel->togMusic, EventCallback::Bind(this, &SettingWindow::OnMusicToggleClick), false);
        BindClick(_uiPanel->togSound, EventCallback::Bind(this, &SettingWindow::OnSoundToggleClick), false);
        BindClick(_uiPanel->togVibrate, EventCallback::Bind(this, &SettingWindow::OnHapticsToggleClick), false);
        BindClick(_uiPanel->btnClose, EventCallback::Bind(this, &SettingWindow::OnCloseClick), false);
        BindClick(_uiPanel->txtVersionId, EventCallback::Bind(this, &SettingWindow::OnVersionIdClick), false);
        if (_uiPanel->infGmPassword != nullptr)
            _uiPanel->infGmPassword->onChanged.Remove(EventCallback::Bind(this, &SettingWindow::OnGmPasswordChanged));
    }
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void SettingWindow::UpdateToggleState() {
    if (_uiPanel == nullptr) return;
    Utility::AudioManager* audio = Utility::AudioManager::inst();
    if (audio == nullptr) return;
    // The tween switch is static and shared by all gears. Its former value is put back, not a
    // plain false, so tweens that were already off stay off.
    const bool tweenWasOff = UIKit::GearBase::disableAllTweenEffect;
    UIKit::GearBase::disableAllTweenEffect = true;
    SetToggle(_uiPanel->togMusic, audio->IsMusicMute());
    SetToggle(_uiPanel->togSound, audio->IsSoundMute());
    SetToggle(_uiPanel->togVibrate, audio->IsVibrateMute());
    UIKit::GearBase::disableAllTweenEffect = tweenWasOff;
}

void SettingWindow::OnMusicToggleClick(UIKit::EventContext*) {
    if (Utility::AudioManager* audio = Utility::AudioManager::inst()) audio->SetIsMusicMute(!audio->IsMusicMute());
    UpdateToggleState();
}

void SettingWindow::OnSoundToggleClick(UIKit::EventContext*) {
    if (Utility::AudioManager* audio = Utility::AudioManager::inst()) audio->SetIsSoundMute(!audio->IsSoundMute());
    UpdateToggleState();
}

void SettingWindow::OnHapticsToggleClick(UIKit::EventContext*) {
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->SetIsVibrateMute(!audio->IsVibrateMute());
    UpdateToggleState();
}

void SettingWindow::OnVersionIdClick(UIKit::EventContext*) {
    // The count before this tap is tested: taps one to four see 0 to 3, the fifth sees 4 and
    // passes, as do later taps until the reset.
    const int before = _countOfClickVersionId++;
    // Builds without the game-master tools never reveal the field.
    if (before >= 4 && ABConfig::USE_GM && _uiPanel != nullptr && _uiPanel->infGmPassword != nullptr) {
        _uiPanel->infGmPassword->visible = true;
        _uiPanel->infGmPassword->touchable = true;
    }
}

void SettingWindow::OnGmPasswordChanged(UIKit::EventContext*) {
    if (!ABConfig::USE_GM || _uiPanel == nullptr || _uiPanel->infGmPassword == nullptr) return;
    // This runs on text changes, so once the flag is 1 further typing neither saves nor raises the
    // message again.
    if (PlayerPrefs::GetInt(PrefsDef::GM_UNLOCKED, 0) == 1) return;
    // The typed text is compared only; it never reaches a log.
    // An empty setting would unlock on a cleared field: it unlocks nothing.
    if (GameSettings::GmPassword.empty() || _uiPanel->infGmPassword->text() != GameSettings::GmPassword) return;
    PlayerPrefs::SetInt(PrefsDef::GM_UNLOCKED, 1);
    // The flag is set and saved before the message goes out, so a listener that reads the
    // preference finds 1.
    PlayerPrefs::Save();
    Debug::Log("OnGmPasswordSubmit: IsGmUnlocked: " + std::to_string(PlayerPrefs::GetInt(PrefsDef::GM_UNLOCKED, 0)));
    VorLabs::MsgType::GM_STATE_CHANGE.SafeInvoke();
}

void SettingWindow::OnCloseClick(UIKit::EventContext*) { WindowManager::Close(WindowId::SETTING, false); }

/*
 * Plugs the ad layer into the HUD through static hooks that the HUD owns. Install sets a factory
 * that wraps AcceptAdButton in the HUD's interface, and two functions that pass fly effects on to
 * PlayEffectWindow. Uninstall empties the same three hooks.
 */
#include "ads/game/HudAdHooks.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/PlayEffectWindow.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/hud/ListGameMainWindowButton.h"

#include <memory>

namespace {

// The row's view of the watch-ad button.
class HudAcceptAdButton final : public IAcceptAdButton {
public:
    explicit HudAcceptAdButton(UI::Game::UIbtnAcceptAd* ui) : _button(ui) {}
    void SetAd(const std::string& adId, const Action<>& onClick, const Action<bool>& onAdClose) override {
        _button.SetAd(adId, onClick, onAdClose);
    }
    void SetActive(bool isActive) override { _button.SetActive(isActive); }
    const std::string& adId() const override { return _button.adId(); }
    void Dispose() override { _button.Dispose(); }

private:
    // Held by value, so the real button lives exactly as long as the wrapper the factory returned.
    AcceptAdButton _button;
};

// The particles end their flight on the scene object that draws the counter's icon.
GameObject* EndObject(UIKit::GObject* icon) { return icon != nullptr ? icon->displayObject() : nullptr; }

// With no overlay available the effect is skipped without an error. A null icon still plays, with
// a null end object.
void PlayMoney(const Vector2& startPos, UIKit::GObject* endObj) {
    if (PlayEffectWindow* overlay = PlayEffectWindow::inst()) overlay->PlayMoneyEffect(startPos, EndObject(endObj));
}

void PlayDiamond(const Vector2& startPos, UIKit::GObject* endObj) {
    if (PlayEffectWindow* overlay = PlayEffectWindow::inst()) overlay->PlayDiamondEffect(startPos, EndObject(endObj));
}

} // namespace

void HudAdHooks::Install() {
    ListGameMainWindowButton::acceptAdButtonFactory = [](UI::Game::UIbtnAcceptAd* ui) -> std::unique_ptr<IAcceptAdButton> {
        return std::make_unique<HudAcceptAdButton>(ui);
    };
    // Plain functions without captured state, so the hooks depend on no object's lifetime.
    GameMainWindow::playMoneyEffect = &PlayMoney;
    GameMainWindow::playDiamondEffect = &PlayDiamond;
}

void HudAdHooks::Uninstall() {
    ListGameMainWindowButton::acceptAdButtonFactory = {};
    GameMainWindow::playMoneyEffect = {};
    GameMainWindow::playDiamondEffect = {};
}

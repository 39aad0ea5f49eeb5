#pragma once
// The tip window: the sale office's confirmation, with a text, the item's icon, a confirm button
// carrying the sale price and a cancel button. The tutorial can point at its parts by path.
#include "platform/engine/Math.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/Events.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <string>

namespace UI::Game {
class UITipFrame;
}

class TipWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    // The window while it is initialised, else none.
    static inline TipWindow* inst = nullptr;

    TipWindow();
    ~TipWindow() override;

    void SetTipInfo(const std::string& tip, const std::string& iconUrl, const BigInteger& sellPrice,
                    const Action<>& onConfirm, const Action<>& onCancel);
    void SwitchButtonTouchable(bool isTouchable);
    // Both buttons untouchable, the hide transition, then the window closes (and is disposed).
    void HideWithTransition();
    // The two buttons: each runs its action at most once per question and closes the window.
    void Confirm();
    void Cancel();

    // The tutorial's view of the window: objects by a dotted path inside the content.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    const std::string& tipText() const { return _tip; }
    const std::string& iconUrl() const { return _iconUrl; }
    // "$" followed by the short sale price.
    const std::string& confirmText() const { return _confirmText; }
    UI::Game::UITipFrame* panel() const { return _uiPanel; }

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    UI::Game::UITipFrame* _uiPanel = nullptr;
    Action<> _onConfirm;
    Action<> _onCancel;
    std::string _tip;
    std::string _iconUrl;
    std::string _confirmText;
    bool _closing = false;
    UIKit::EventCallback _confirmClick;
    UIKit::EventCallback _cancelClick;
};

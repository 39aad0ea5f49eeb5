#pragma once
// The tip window: a text, an icon, a confirm button with the sale price and a cancel button.
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <string>

class TipWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    // The window while it exists, else none.
    static inline TipWindow* inst = nullptr;

    TipWindow() = default;
    ~TipWindow() override;

    void SetTipInfo(const std::string& tip, const std::string& iconUrl, const BigInteger& sellPrice,
                    const Action<>& onConfirm, const Action<>& onCancel);
    // The two buttons: each runs its action once (when given) and closes the window.
    void Confirm();
    void Cancel();

    const std::string& tipText() const { return _tip; }
    const std::string& iconUrl() const { return _iconUrl; }
    // "$" followed by the short sale price.
    const std::string& confirmText() const { return _confirmText; }

    // For the guide; an empty path is looked up like any other.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    void Dispose() override;

protected:
    void OnInit() override;

private:
    std::string _tip;
    std::string _iconUrl;
    std::string _confirmText;
    Action<> _onConfirm;
    Action<> _onCancel;
};

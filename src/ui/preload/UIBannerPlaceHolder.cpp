/*
 * Shows and hides the banner through adCalls and resizes the strip that full-screen windows leave
 * free. ShowBanner and HideBanner flip _isShowUp, and UpdateStrip passes the resulting height on
 * to the window layout.
 */
#include "ui/preload/UIBannerPlaceHolder.h"

#include "platform/engine/Screen.h"
#include "platform/ui/UIConfig.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"

#include <cmath>

namespace UI::Preload {

void UIBannerPlaceHolder::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    BindFields();
    inst = this;
}

void UIBannerPlaceHolder::Dispose() {
    // A newer placeholder may have taken over inst, so only the current one clears it.
    if (inst == this) inst = nullptr;
    GComponent::Dispose();
}

UIBannerPlaceHolder::~UIBannerPlaceHolder() {
    if (inst == this) inst = nullptr;
}

void UIBannerPlaceHolder::ShowBanner() {
    const std::string scene = BannerScene;
    if (adCalls.isAvaiable && adCalls.isAvaiable(scene)) {
        if (adCalls.showBanner) adCalls.showBanner(scene);
    } else if (adCalls.load) {
        adCalls.load(scene);
    }
    // The ad request above runs on every call, but the layout is redone only when the strip's
    // state changes.
    if (_isShowUp) return;
    _isShowUp = true;
    UpdateStrip();
}

void UIBannerPlaceHolder::HideBanner() {
    if (adCalls.closeAllBanner) adCalls.closeAllBanner();
    if (!_isShowUp) return;
    _isShowUp = false;
    UpdateStrip();
}

void UIBannerPlaceHolder::UpdateStrip() {
    SetSize(width(), _isShowUp ? StripHeight : 0.f);
    // The height must be stored before the windows are laid out again, or they would use the old
    // one.
    OcclusionFullWinExtend::FixBottomHeight = height();
    UIStacker::AdaptWinValidateSize();
}

void UIBannerPlaceHolder::UpdateTheme(int idxTheme) {
    (void)idxTheme;
    if (gpHolder != nullptr) UIKit::UIConfig::stageCameraBackground = gpHolder->color;
}

int UIBannerPlaceHolder::CalSmartBannerHeightInPx() {
    const float dpi = Screen::dpi() > 0.f ? Screen::dpi() : 160.f;
    // For example, 1280 pixels at 320 dpi are 640 units, which selects 50 units, or 100 pixels.
    const int heightDp = static_cast<int>(static_cast<float>(Screen::height()) * 160.f / dpi + 0.5f);
    const float bannerDp = heightDp <= 400 ? 32.f : heightDp <= 719 ? 50.f : 90.f;
    // Density-independent units become pixels at dpi / 160.
    return static_cast<int>(std::lround(bannerDp * dpi / 160.f));
}

} // namespace UI::Preload

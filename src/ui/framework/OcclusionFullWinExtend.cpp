/*
 * Sizes a full-screen window above the bottom strip and lets the next one take the top place when
 * it closes.
 */
#include "ui/framework/OcclusionFullWinExtend.h"

#include "platform/ui/Window.h"
#include "ui/framework/UIStacker.h"

OcclusionFullWinExtend::OcclusionFullWinExtend() {
    fitType = FitScreen::FullScreen;
    modalAlpha = 0.f;
}

void OcclusionFullWinExtend::OnInit() {
    WindowExtend::OnInit();
    ValidateSize();
}

void OcclusionFullWinExtend::ValidateSize() {
    if (_ignoreAdapt) return;
    const UIKit::GRoot& root = UIKit::GRoot::inst();
    const float h = root.height() - FixBottomHeight;
    SetSize(root.width(), h);
    if (contentPane() != nullptr) contentPane()->SetSize(root.width(), h);
}

void OcclusionFullWinExtend::Close() {
    // Set before the walk below, which skips closing windows and so tells the next full-screen
    // window true.
    _isClosing = true;
    UIStacker::OcclusionFullWinUpdate(false);
    WindowExtend::Close(false);
}

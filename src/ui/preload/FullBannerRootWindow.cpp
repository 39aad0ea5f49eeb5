/*
 * Sets the window to fill the screen without being modal.
 */
#include "ui/preload/FullBannerRootWindow.h"

FullBannerRootWindow::FullBannerRootWindow() {
    fitType = FitScreen::FullScreen;
    useModal = false;
}

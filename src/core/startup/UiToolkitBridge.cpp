/*
 * Puts each static setting back to its declared default, and drops any resize handlers.
 */
#include "core/startup/UiToolkitBridge.h"

void UiToolkitBridge::ResetForTests() {
    stringsSource.clear();
    contentScaleFactor = 1.f;
    root = RootView();
    screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    onStageResized = Action<>();
}

#pragma once
// The base of the full-screen windows: fitted to the whole root (less the banner strip at the
// bottom unless _ignoreAdapt), told by the UI state tracker whether a full-screen window above
// hides it.
#include "ui/framework/WindowExtend.h"

class OcclusionFullWinExtend : public WindowExtend {
public:
    // The banner strip left free at the bottom of full-screen windows (UI units).
    static inline float FixBottomHeight = 0.f;

    OcclusionFullWinExtend();

    bool occluded() const { return _occluded; }
    // Whether this window should draw: false while a full-screen window above covers it.
    virtual void OnUpdateOcclus(bool show) { _occluded = !show; }

protected:
    bool _ignoreAdapt = false;

private:
    bool _occluded = false;
};

// Follows every window open and close and tells the full-screen windows which of them shows.
class UIStacker {
public:
    UIStacker() = delete;
    static void OnWindowOpen();
    static void OnWindowClose();
    // The topmost full-screen window on the root is told to show, those below it to hide
    // (`includeHidden` counts windows that are off the stage as well; none are here).
    static void OcclusionFullWinUpdate(bool includeHidden);
    static void AdaptWinValidateSize() {}
    // The names of the windows on the root, bottom to top, joined by ",".
    static const std::string& activeState() { return _activeState; }

private:
    static inline std::string _activeState;
};

#pragma once
// The base of the full-screen windows: sized to the root less the banner strip at the bottom
// (unless _ignoreAdapt), re-sized when the strip changes, and told by the UI state tracker
// whether it is the topmost full-screen window. The tracker also keeps a one-line description
// of what the player looks at.
#include "ui/framework/WindowExtend.h"

#include <string>

class IOcclusionFullWin {
public:
    virtual ~IOcclusionFullWin() = default;
    virtual void OnOcclusUpdate(bool show) = 0;
    virtual bool IsOnClosing() = 0;
};

class IAdaptFullWin {
public:
    virtual ~IAdaptFullWin() = default;
    virtual void ValidateSize() = 0;
};

class OcclusionFullWinExtend : public WindowExtend, public IOcclusionFullWin, public IAdaptFullWin {
public:
    // The banner strip left free at the bottom of full-screen windows (UI units).
    static inline float FixBottomHeight = 0.f;

    OcclusionFullWinExtend();

    void Close() override;
    void OnOcclusUpdate(bool show) override { OnUpdateOcclus(show); }
    bool IsOnClosing() override { return _isClosing; }
    void ValidateSize() override;

protected:
    void OnInit() override;
    virtual void OnUpdateOcclus(bool show) { (void)show; }

    bool _isClosing = false;
    // Every full-screen window of the game keeps above the banner strip; the loading window sets
    // this to cover it as well.
    bool _ignoreAdapt = false;
};

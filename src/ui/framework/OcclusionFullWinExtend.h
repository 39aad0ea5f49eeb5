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

class UIStacker {
public:
    UIStacker() = delete;
    // Told each new active-state text.
    static inline Action<const std::string&> OnActiveChange;

    // Walks the root's windows from the top: with hiddenAll every full-screen window is told
    // false; otherwise the topmost one that is not closing is told true and the rest false.
    static void OcclusionFullWinUpdate(bool hiddenAll);
    static void AdaptWinValidateSize();
    static void OnWindowOpen() { UpdateActiveState(); }
    static void OnWindowClose() { UpdateActiveState(); }
    // "WIN_" and the top window's identifier, or "STATE_" and the current state.
    static void UpdateActiveState();
    static void UpdateUIState(const std::string& state);
    static const std::string& CurStateName() { return _curState; }
    static const std::string& activeState() { return _curActiveState; }
    static UIKit::Window* RootTopVisibleWin();
    static void ResetForTests();

private:
    static inline std::string _curState = "NONE";
    static inline std::string _curActiveState;
};

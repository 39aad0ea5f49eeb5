#pragma once
// The UI state tracker: tells the full-screen windows which one is on top, re-sizes them when the
// banner strip changes, and keeps a one-line description of what the player looks at.
#include "platform/lang/Delegate.h"

#include <string>

namespace UIKit {
class Window;
}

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

/*
 * Walks the root's window list from its end to find the top window, and from that derives which
 * windows are told to show and which text describes the screen. Window opening, closing and state
 * changes lead to UpdateActiveState, which reports only a changed text.
 */
#include "ui/framework/UIStacker.h"

#include "platform/lang/Log.h"
#include "platform/ui/Window.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <vector>

void UIStacker::OcclusionFullWinUpdate(bool hiddenAll) {
    // Walks a copy, so a handler that changes the root's list does not upset the iterators.
    const std::vector<UIKit::Window*> windows = UIKit::GRoot::inst().windows();
    bool shown = false;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        auto* full = dynamic_cast<IOcclusionFullWin*>(*it);
        if (full == nullptr) continue;
        if (hiddenAll) {
            full->OnOcclusUpdate(false);
            continue;
        }
        // With A, B, C from the bottom and C closing, C is told nothing, B gets true and A false.
        if (full->IsOnClosing()) continue;
        full->OnOcclusUpdate(!shown);
        shown = true;
    }
}

void UIStacker::AdaptWinValidateSize() {
    const std::vector<UIKit::Window*> windows = UIKit::GRoot::inst().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* adapt = dynamic_cast<IAdaptFullWin*>(*it)) adapt->ValidateSize();
}

UIKit::Window* UIStacker::RootTopVisibleWin() {
    const std::vector<UIKit::Window*>& windows = UIKit::GRoot::inst().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->visible) return *it;
    return nullptr;
}

void UIStacker::UpdateActiveState() {
    UIKit::Window* top = RootTopVisibleWin();
    auto* ext = dynamic_cast<WindowExtend*>(top);
    const std::string state = ext != nullptr ? "WIN_" + EnumToString(ext->windowId()) : "STATE_" + _curState;
    if (state == _curActiveState) return;
    // Stored before the callback, so a listener reading activeState() gets the new text.
    _curActiveState = state;
    OnActiveChange.SafeInvoke(state);
}

void UIStacker::UpdateUIState(const std::string& state) {
    // While a WindowExtend is on top the text stays "WIN_..."; the new state is kept for the next
    // update without one.
    _curState = state;
    Debug::Log("_curState: " + state);
    UpdateActiveState();
}

void UIStacker::ResetForTests() {
    _curState = "NONE";
    _curActiveState.clear();
    OnActiveChange = {};
}

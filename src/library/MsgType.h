#pragma once
// The library's message slots, through which the start-up, consent, ad and game-master layers
// signal each other. A raiser invokes a slot only when it holds callbacks (SafeInvoke); listeners
// run at once, on the raiser's thread, in the order they subscribed. The game's own events are
// GameLogic::MsgType.
#include "library/DelegateDef.h"

namespace VorLabs {

struct MsgType {
    MsgType() = delete;

    static inline DelegateDef::calleeVoid MSG_THIRD_INIT;
    // After the ads-disabled setting changed.
    static inline DelegateDef::calleeVoid NO_AD_UPDATE;
    static inline DelegateDef::calleeVoid LOBBY_MAIN_OPEN;
    // The outside services finished starting, before the ad layer starts.
    static inline DelegateDef::calleeVoid LOBBY_THIRD_INIT_COMPLETE;
    // The consent step finished.
    static inline DelegateDef::calleeVoid UMP_INIT;
    // Rewarded-video availability changed (the new availability).
    static inline DelegateDef::calleeBool2Void AD_VIDEO_STATE_CHANGE;
    // Just before an interstitial / a rewarded video is shown.
    static inline DelegateDef::calleeVoid SHOW_INSERT_AD;
    static inline DelegateDef::calleeVoid SHOW_VIDEO_AD;
    // The game-master mode became unlocked.
    static inline DelegateDef::calleeVoid GM_STATE_CHANGE;

    // Empties every slot (tests).
    static void ResetForTests() {
        MSG_THIRD_INIT = {};
        NO_AD_UPDATE = {};
        LOBBY_MAIN_OPEN = {};
        LOBBY_THIRD_INIT_COMPLETE = {};
        UMP_INIT = {};
        AD_VIDEO_STATE_CHANGE = {};
        SHOW_INSERT_AD = {};
        SHOW_VIDEO_AD = {};
        GM_STATE_CHANGE = {};
    }
};

} // namespace VorLabs

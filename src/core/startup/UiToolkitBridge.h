#pragma once
// The UI toolkit settings this layer drives that the toolkit does not hold itself yet: the
// strings source of its own texts, the content scale factor, the root view's size, position and
// scale, the stage's resize notice and the content scaler's match mode. Kept as plain state so
// start-up code and tests can see what was set. Main thread only.
#include "platform/lang/Delegate.h"

#include <string>

class UiToolkitBridge {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

    struct RootView {
        int width = 0;
        int height = 0;
        float x = 0.f;
        float scaleX = 1.f;
        float scaleY = 1.f;
    };

    // The toolkit's string-source XML, as the language files give it.
    static inline std::string stringsSource;
    static inline float contentScaleFactor = 1.f;
    static RootView root;
    static inline ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Raised by the stage after the screen size changed.
    static inline Action<> onStageResized;

    static void ResetForTests();
};

inline UiToolkitBridge::RootView UiToolkitBridge::root{};

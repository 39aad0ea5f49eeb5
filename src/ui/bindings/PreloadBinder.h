#pragma once
// The bindings of the package "Preload" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions. The
// banner placeholder carries the strip's own code and lives in ui/preload/.
#include "ui/bindings/Binding.h"
#include "ui/preload/UIBannerPlaceHolder.h"

namespace UI::Preload {

#define HATCH_FIELDS_UIcomLoadProgress(X) \
    X(child, UIKit::GTextField, txtProgress)
HATCH_BINDING(UIcomLoadProgress, UIKit::GProgressBar, "Preload", "ui://k2pl9xqec002", "comLoadProgress", HATCH_FIELDS_UIcomLoadProgress)

#define HATCH_FIELDS_UIFullBannerRootFrame(X) \
    X(child, UIBannerPlaceHolder, comBannerHolder)
HATCH_BINDING(UIFullBannerRootFrame, UIKit::GComponent, "Preload", "ui://k2pl9xqec003", "FullBannerRootFrame", HATCH_FIELDS_UIFullBannerRootFrame)

#define HATCH_FIELDS_UIPreloadFrame(X) \
    X(child, UIKit::GGraph, gpTop) \
    X(child, UIKit::GGraph, gpBottom) \
    X(child, UIKit::GGraph, gpMiddle) \
    X(child, UIKit::GTextField, lblTitle) \
    X(child, UIcomLoadProgress, comLoadProgress)
HATCH_BINDING(UIPreloadFrame, UIKit::GComponent, "Preload", "ui://k2pl9xqec004", "PreloadFrame", HATCH_FIELDS_UIPreloadFrame)

class PreloadBinder {
public:
    static void BindAll();
    // Calls f(std::type_identity<T>{}) for every binding class of the package.
    template <class F> static void ForEach(F&& f) {
        f(std::type_identity<UIBannerPlaceHolder>{});
        f(std::type_identity<UIcomLoadProgress>{});
        f(std::type_identity<UIFullBannerRootFrame>{});
        f(std::type_identity<UIPreloadFrame>{});
    }
};

} // namespace UI::Preload

#pragma once
// The bindings of the package "Preload" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions.
#include "ui/bindings/Binding.h"

namespace UI::Preload {

#define HATCH_FIELDS_UIBannerPlaceHolder(X) \
    X(ctrl, UIKit::Controller, ctrlState) \
    X(child, UIKit::GImage, gpHolder) \
    X(trans, UIKit::Transition, tlShowUp)
class UIBannerPlaceHolder : public UIKit::GComponent {
public:
    HATCH_BINDING_MEMBERS(UIBannerPlaceHolder, UIKit::GComponent, "Preload", "ui://k2pl9xqec001", "BannerPlaceHolder", HATCH_FIELDS_UIBannerPlaceHolder)
    // The placeholder that exists, or none.
    static inline UIBannerPlaceHolder* inst = nullptr;
    void ConstructFromXML(const Json* description) override;
    void Dispose() override;
    ~UIBannerPlaceHolder() override;
};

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

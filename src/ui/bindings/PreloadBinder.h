#pragma once
// The bindings of the package "Preload" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions.
#include "ui/bindings/Binding.h"

#include <functional>
#include <string>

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

    // The strip's height while a banner is up (UI units).
    static constexpr float StripHeight = 120.f;
    static constexpr const char* BannerScene = "scn_banner";
    // What the placeholder asks of the ad layer, installed by the ad layer when it starts; empty
    // calls do nothing (a run without ads still reserves and frees the strip).
    struct AdCalls {
        std::function<bool(const std::string& scene)> isAvaiable;
        std::function<void(const std::string& scene)> showBanner;
        std::function<void(const std::string& scene)> load;
        std::function<void()> closeAllBanner;
    };
    static inline AdCalls adCalls;

    // Shows the banner (or asks for it to load) and reserves the strip at the bottom.
    void ShowBanner();
    // Closes every banner and frees the strip.
    void HideBanner();
    bool isShowUp() const { return _isShowUp; }
    // The toolkit's stage background takes the holder's colour.
    void UpdateTheme(int idxTheme);
    // The height in pixels of a smart banner on this screen: 32, 50 or 90 density-independent
    // units by the screen's height in such units.
    static int CalSmartBannerHeightInPx();

private:
    void UpdateStrip();
    bool _isShowUp = false;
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

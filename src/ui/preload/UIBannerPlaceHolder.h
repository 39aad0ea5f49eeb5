#pragma once
// The banner strip at the bottom of the screen, the "Preload" package's BannerPlaceHolder: it
// asks the ad layer for the banner and reserves the strip's height for the full-screen windows.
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

} // namespace UI::Preload

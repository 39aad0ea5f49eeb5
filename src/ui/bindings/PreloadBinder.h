#pragma once
// The bindings of the package "Preload" and its binder.
#include "platform/ui/GObject.h"
#include "ui/bindings/Binding.h"

#include <memory>

namespace UI::Preload {

class UIcomLoadProgress : public UIKit::GProgressBar {
public:
    static constexpr const char* URL = "ui://Preload/comLoadProgress";
    UIKit::GTextField* txtProgress = nullptr;
    static std::unique_ptr<UIcomLoadProgress> CreateInstance() {
        return CreateBinding<UIcomLoadProgress>("Preload", "comLoadProgress");
    }
    void ConstructFromXML(const Json* description) override;
};

class UIBannerPlaceHolder : public UIKit::GComponent {
public:
    static constexpr const char* URL = "ui://Preload/BannerPlaceHolder";
    // The placeholder that exists, or none.
    static inline UIBannerPlaceHolder* inst = nullptr;
    UIKit::GImage* gpHolder = nullptr;
    static std::unique_ptr<UIBannerPlaceHolder> CreateInstance() {
        return CreateBinding<UIBannerPlaceHolder>("Preload", "BannerPlaceHolder");
    }
    void ConstructFromXML(const Json* description) override;
    void Dispose() override;
    ~UIBannerPlaceHolder() override;
};

class UIFullBannerRootFrame : public UIKit::GComponent {
public:
    static constexpr const char* URL = "ui://Preload/FullBannerRootFrame";
    UIBannerPlaceHolder* comBannerHolder = nullptr;
    static std::unique_ptr<UIFullBannerRootFrame> CreateInstance() {
        return CreateBinding<UIFullBannerRootFrame>("Preload", "FullBannerRootFrame");
    }
    void ConstructFromXML(const Json* description) override;
};

class UIPreloadFrame : public UIKit::GComponent {
public:
    static constexpr const char* URL = "ui://Preload/PreloadFrame";
    UIKit::GGraph* gpTop = nullptr;
    UIKit::GGraph* gpBottom = nullptr;
    UIKit::GGraph* gpMiddle = nullptr;
    UIKit::GTextField* lblTitle = nullptr;
    UIcomLoadProgress* comLoadProgress = nullptr;
    static std::unique_ptr<UIPreloadFrame> CreateInstance() { return CreateBinding<UIPreloadFrame>("Preload", "PreloadFrame"); }
    void ConstructFromXML(const Json* description) override;
};

class PreloadBinder {
public:
    static void BindAll();
};

} // namespace UI::Preload

#include "ui/bindings/PreloadBinder.h"

namespace UI::Preload {

void UIcomLoadProgress::ConstructFromXML(const Json* description) {
    GProgressBar::ConstructFromXML(description);
    txtProgress = BindChild<UIKit::GTextField>(*this, "txtProgress");
}

void UIBannerPlaceHolder::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    gpHolder = BindChild<UIKit::GImage>(*this, "gpHolder");
    inst = this;
}

void UIBannerPlaceHolder::Dispose() {
    if (inst == this) inst = nullptr;
    GComponent::Dispose();
}

UIBannerPlaceHolder::~UIBannerPlaceHolder() {
    if (inst == this) inst = nullptr;
}

void UIFullBannerRootFrame::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    comBannerHolder = BindChild<UIBannerPlaceHolder>(*this, "comBannerHolder");
}

void UIPreloadFrame::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    gpTop = BindChild<UIKit::GGraph>(*this, "gpTop");
    gpBottom = BindChild<UIKit::GGraph>(*this, "gpBottom");
    gpMiddle = BindChild<UIKit::GGraph>(*this, "gpMiddle");
    lblTitle = BindChild<UIKit::GTextField>(*this, "lblTitle");
    comLoadProgress = BindChild<UIcomLoadProgress>(*this, "comLoadProgress");
}

void PreloadBinder::BindAll() {
    SetExtension<UIFullBannerRootFrame>();
    SetExtension<UIBannerPlaceHolder>();
    SetExtension<UIPreloadFrame>();
    SetExtension<UIcomLoadProgress>();
}

} // namespace UI::Preload

#include "ui/bindings/PreloadBinder.h"

namespace UI::Preload {

void UIBannerPlaceHolder::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    BindFields();
    inst = this;
}

void UIBannerPlaceHolder::Dispose() {
    if (inst == this) inst = nullptr;
    GComponent::Dispose();
}

UIBannerPlaceHolder::~UIBannerPlaceHolder() {
    if (inst == this) inst = nullptr;
}

void PreloadBinder::BindAll() {
    ForEach([]<class T>(std::type_identity<T>) { SetExtension<T>(); });
}

} // namespace UI::Preload

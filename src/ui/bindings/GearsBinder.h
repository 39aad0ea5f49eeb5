#pragma once
// The bindings of the package "Gears" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions.
#include "ui/bindings/Binding.h"

namespace UI::Gears {

#define HATCH_FIELDS_UIFlashTipFrame(X) \
    X(child, UIKit::GImage, imgBG) \
    X(child, UIKit::GRichTextField, txtTips) \
    X(trans, UIKit::Transition, tlFadeIn) \
    X(trans, UIKit::Transition, tlFadeOut)
HATCH_BINDING(UIFlashTipFrame, UIKit::GComponent, "Gears", "ui://v7gr3arsc001", "FlashTipFrame", HATCH_FIELDS_UIFlashTipFrame)

#define HATCH_FIELDS_UITemplateEffectWrapper(X) \
    X(child, UIKit::GGraph, gpHolder)
HATCH_BINDING(UITemplateEffectWrapper, UIKit::GComponent, "Gears", "ui://v7gr3arsc002", "TemplateEffectWrapper", HATCH_FIELDS_UITemplateEffectWrapper)

#define HATCH_FIELDS_UIVorSettleEffect(X) \
    X(child, UITemplateEffectWrapper, wrpPfbEft)
HATCH_BINDING(UIVorSettleEffect, UIKit::GComponent, "Gears", "ui://v7gr3arsc003", "VorSettleEffect", HATCH_FIELDS_UIVorSettleEffect)

class GearsBinder {
public:
    static void BindAll();
    // Calls f(std::type_identity<T>{}) for every binding class of the package.
    template <class F> static void ForEach(F&& f) {
        f(std::type_identity<UIFlashTipFrame>{});
        f(std::type_identity<UITemplateEffectWrapper>{});
        f(std::type_identity<UIVorSettleEffect>{});
    }
};

} // namespace UI::Gears

#pragma once
// The bindings of the package "Gears" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"
#include "ui/bindings/Binding.h"

#include <cstdint>

namespace UI::Gears {

#define HATCH_FIELDS_UIFlashTipFrame(X) \
    X(child, UIKit::GImage, imgBG) \
    X(child, UIKit::GRichTextField, txtTips) \
    X(trans, UIKit::Transition, tlFadeIn) \
    X(trans, UIKit::Transition, tlFadeOut)
HATCH_BINDING(UIFlashTipFrame, UIKit::GComponent, "Gears", "ui://v7gr3arsc001", "FlashTipFrame", HATCH_FIELDS_UIFlashTipFrame)

#define HATCH_FIELDS_UITemplateEffectWrapper(X) \
    X(child, UIKit::GGraph, gpHolder)
// Shows a scene effect (a template object) inside the UI, scaled to the component's size, and
// ends it after its play time.
class UITemplateEffectWrapper : public UIKit::GComponent {
public:
    HATCH_BINDING_MEMBERS(UITemplateEffectWrapper, UIKit::GComponent, "Gears", "ui://v7gr3arsc002", "TemplateEffectWrapper", HATCH_FIELDS_UITemplateEffectWrapper)
    void ConstructFromXML(const Json* description) override {
        UIKit::GComponent::ConstructFromXML(description);
        BindFields();
    }
    ~UITemplateEffectWrapper() override;

    // Play time 0 or less: no end. A zero standard size: no size fit.
    void Play(const std::string& strTemplatePath, const Action<>& calleEnd, float durSec, const Vector2& standSize,
              bool autoRemove);
    void Play(GameObject* objTemplate);
    void Play(GameObject* objTemplate, const Action<>& calleEnd, float durSec, const Vector2& standSize, bool autoRemove);
    // Shows the object itself (not a copy); it goes with the wrapper.
    void ShowNativeObj(GameObject* objTemplate, const Vector2& standSize, bool autoRemove);
    void Stop(bool hide);
    GameObject* FetchNativeObject() const { return _instTemplate.get(); }
    template <class T> T* GetComponentFromNative() const {
        GameObject* inst = _instTemplate.get();
        return inst != nullptr ? inst->GetComponentInChildren<T>(true) : nullptr;
    }
    UIKit::GoWrapper* wrapper() const { return _wrapper.get(); }
    void Dispose() override;

    Action<> calleeComplete;
    float fixRatio = 100.f;
    bool cloneMat = false;
    bool _autoDispose = false;

private:
    friend class WinTopTemplateEffectWrapper;
    void Show();
    void OnPlayEnd();
    void ReleaseWrapper();

    std::string _strPath;
    float _durSec = 0.f;
    Ref<GameObject> _objTemplate;
    Ref<GameObject> _instTemplate;
    Vector2 _sizeStand{0.f};
    bool _autoRemove = false;
    std::unique_ptr<UIKit::GoWrapper> _wrapper;
    std::uint32_t _playEndTimer = 0;
};

// Plays a scene effect for a moment at a point of a window, tinted.
class WinTopTemplateEffectWrapper {
public:
    static void Play(UIKit::GComponent* win, const Vector2& posGlobal, GameObject* objTemplate, float durSec,
                     const Vector4& color);
};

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

/*
 * Runs one scene effect at a time inside a UI component. Each way of starting first stops the
 * earlier effect, stores its settings in fields and ends in Show, which makes or takes over the
 * instance, scales it, wraps it and starts a timer if the play time is above 0. OnPlayEnd reports
 * the end; ReleaseWrapper frees wrapper and instance for Stop, Dispose and the destructor.
 * WinTopTemplateEffectWrapper adds a self-removing wrapper to a window and tints its particles.
 */
#include "library/TimeManager.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GearsBinder.h"

namespace UI::Gears {

// A wrapper dropped without Dispose must not leave its play end behind; one with nothing pending
// touches none of the game's clocks (it may go only at the process's exit).
UITemplateEffectWrapper::~UITemplateEffectWrapper() {
    if (_playEndTimer != 0) VorLabs::TimeManager::Remove(_playEndTimer);
    if (_wrapper) ReleaseWrapper();
}

void UITemplateEffectWrapper::Play(const std::string& strTemplatePath, const Action<>& calleEnd, float durSec,
                                   const Vector2& standSize, bool autoRemove) {
    Stop(true);
    // A path play after a template play must show the path's template, not the old one.
    _objTemplate = nullptr;
    _strPath = strTemplatePath;
    _durSec = durSec;
    _sizeStand = standSize;
    calleeComplete = calleEnd;
    _autoRemove = autoRemove;
    Show();
}

void UITemplateEffectWrapper::Play(GameObject* objTemplate) {
    Stop(true);
    _objTemplate = objTemplate;
    _sizeStand = Vector2(0.f);
    calleeComplete = {};
    // A negative time starts no timer, so the effect stays until Stop, Dispose or another play.
    _durSec = -1.f;
    _autoRemove = true;
    Show();
}

void UITemplateEffectWrapper::Play(GameObject* objTemplate, const Action<>& calleEnd, float durSec,
                                   const Vector2& standSize, bool autoRemove) {
    Stop(true);
    _objTemplate = objTemplate;
    _durSec = durSec;
    _sizeStand = standSize;
    calleeComplete = calleEnd;
    _autoRemove = autoRemove;
    Show();
}

void UITemplateEffectWrapper::ShowNativeObj(GameObject* objTemplate, const Vector2& standSize, bool autoRemove) {
    Stop(true);
    _objTemplate = objTemplate;
    _sizeStand = standSize;
    _autoRemove = autoRemove;
    calleeComplete = {};
    _durSec = -1.f;
    visible = true;
    if (gpHolder != nullptr) gpHolder->visible = true;
    // Set after Stop, which destroys and clears the held instance. A filled _instTemplate is how
    // Show knows not to clone.
    _instTemplate = objTemplate;
    Show();
}

void UITemplateEffectWrapper::Show() {
    visible = true;
    const bool native = _instTemplate.get() != nullptr;
    if (!native) {
        if (_objTemplate.get() == nullptr && !_strPath.empty()) _objTemplate = Resources::Load<GameObject>(_strPath);
        if (gpHolder != nullptr) gpHolder->visible = true;
        GameObject* original = _objTemplate.get();
        if (original == nullptr) {
            Debug::LogError("TemplateEffectWrapper: no template at \"" + _strPath + "\"");
            return;
        }
        _instTemplate = Object::Instantiate(original);
    }
    GameObject* inst = _instTemplate.get();
    if (inst == nullptr) return;
    // Compares the squared length, so sizes shorter than about 0.00001 count as zero. The next
    // test also catches a single zero side, which would divide by zero below.
    const bool noFit = _sizeStand.x * _sizeStand.x + _sizeStand.y * _sizeStand.y < 1e-10f;
    if (noFit || _sizeStand.x == 0.f || _sizeStand.y == 0.f) {
        inst->transform()->SetLocalScale(Vector3(fixRatio));
    } else {
        // With fixRatio 100, a width of 200 and a standard width of 100, sx is 200. Depth has no
        // size of its own and follows sx.
        const float sx = fixRatio * width() / _sizeStand.x;
        const float sy = fixRatio * height() / _sizeStand.y;
        inst->transform()->SetLocalScale(Vector3(sx, sy, sx));
    }
    if (!_wrapper) {
        _wrapper = std::make_unique<UIKit::GoWrapper>();
        _wrapper->SetWrapTarget(inst, cloneMat);
        if (gpHolder != nullptr) gpHolder->SetNativeObject(_wrapper.get());
    }
    if (_durSec > 0.f)
        _playEndTimer = VorLabs::TimeManager::Add(_durSec, Action<>::Bind(this, &UITemplateEffectWrapper::OnPlayEnd), false,
                                         static_cast<const void*>(this));
}

void UITemplateEffectWrapper::OnPlayEnd() {
    _playEndTimer = 0;
    // Copied first, because the wrapper may be destroyed below and a callback that starts a new
    // play replaces the field.
    const Action<> complete = calleeComplete;
    if (_autoRemove) {
        Stop(true);
        if (_autoDispose && parent() != nullptr) {
            // Removing it from its parent destroys this wrapper: nothing of it is touched after.
            std::unique_ptr<UIKit::GObject> own = parent()->RemoveChild(this);
            own->Dispose();
            own.reset();
            complete.SafeInvoke();
            return;
        }
    }
    // Runs after Stop, so a play started by the callback is not stopped again. Without _autoRemove
    // the effect stays visible.
    complete.SafeInvoke();
}

void UITemplateEffectWrapper::ReleaseWrapper() {
    // Detach before the reset, or the holder would keep a pointer to a freed wrapper. The
    // comparison leaves a different native object in place.
    if (gpHolder != nullptr && _wrapper && gpHolder->nativeObject() == _wrapper.get()) gpHolder->SetNativeObject(nullptr);
    _wrapper.reset();
    // The wrapper takes its instance with it.
    if (GameObject* inst = _instTemplate.get()) Object::Destroy(inst);
    _instTemplate = nullptr;
}

void UITemplateEffectWrapper::Stop(bool hide) {
    // An earlier play's end must not stop or report a later play.
    if (_playEndTimer != 0) VorLabs::TimeManager::Remove(_playEndTimer);
    _playEndTimer = 0;
    ReleaseWrapper();
    if (!isDisposed() && hide) visible = false;
}

void UITemplateEffectWrapper::Dispose() {
    ReleaseWrapper();
    _objTemplate = nullptr;
    // Removes by owner: Show passed the same pointer when it added the timer.
    VorLabs::TimeManager::Remove(static_cast<const void*>(this));
    _playEndTimer = 0;
    UIKit::GComponent::Dispose();
}

void WinTopTemplateEffectWrapper::Play(UIKit::GComponent* win, const Vector2& posGlobal, GameObject* objTemplate,
                                       float durSec, const Vector4& color) {
    if (win == nullptr) return;
    std::unique_ptr<UITemplateEffectWrapper> made = UITemplateEffectWrapper::CreateInstance();
    if (!made) {
        Debug::LogError("WinTopTemplateEffectWrapper: the Gears package is not added");
        return;
    }
    const Vector2 local = win->GlobalToLocal(posGlobal);
    made->SetXY(local.x, local.y);
    made->_autoDispose = true;
    // Ownership moves to the window here, so the returned raw pointer is used from now on.
    auto* wrapper = static_cast<UITemplateEffectWrapper*>(win->AddChild(std::move(made)));
    wrapper->Stop(true);
    wrapper->_objTemplate = objTemplate;
    wrapper->_strPath.clear();
    wrapper->_durSec = durSec;
    wrapper->_sizeStand = Vector2(0.f);
    wrapper->calleeComplete = {};
    wrapper->_autoRemove = true;
    wrapper->Show();
    // The tint must follow Show, which creates the instance; it colours that copy and not the
    // template.
    if (auto* particles = wrapper->GetComponentFromNative<ParticleSystem>()) particles->main.startColor = color;
    else Debug::LogError("WinTopTemplateEffectWrapper: the effect has no particle system");
}

} // namespace UI::Gears

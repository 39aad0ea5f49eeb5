/*
 * Keeps one entry per effect type in `_lstEffectInfo`, with the effect object and a count of its
 * holders. SetEffect gets the effect from the effect manager and hangs it under this object;
 * RemoveEffect lowers the count and, at zero, takes the way out that OutContext names. Both ways
 * out share HandBack, which returns the effect to the manager for recycling.
 */
#include "core/components/EffectSetter.h"

#include "core/audio/EffectManager.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Utility::EffectSetter);

namespace Utility {

namespace {

void HandBack(EnumEffectType type, const Ref<GameObject>& effect) {
    if (EffectManager* manager = EffectManager::inst()) manager->RecycleEffect(type, effect);
}

} // namespace

EffectSetter::~EffectSetter() = default;

const EffectSetter::EffectInfo* EffectSetter::Find(EnumEffectType type) const {
    for (const EffectInfo& info : _lstEffectInfo)
        if (info.type == type) return &info;
    return nullptr;
}

void EffectSetter::SetEffect(EnumEffectType type) {
    for (EffectInfo& info : _lstEffectInfo)
        if (info.type == type) {
            // Two requests make the count 2: the first release lowers it to 1 and changes nothing
            // visible, the second takes the effect out.
            ++info.count;
            return;
        }
    EffectManager* manager = EffectManager::inst();
    if (manager == nullptr) return;
    GameObject* effect = manager->PlayEffect(type, transform()->position(), false);
    // No entry is made for an effect that did not play, so the next request of the type tries
    // again.
    if (effect == nullptr) return;
    effect->transform()->SetParent(transform(), true);
    _lstEffectInfo.emplace_back(type, effect, 1);
}

void EffectSetter::RemoveEffect(EnumEffectType type, const OutContext& outContext) {
    const auto it = std::find_if(_lstEffectInfo.begin(), _lstEffectInfo.end(),
                                 [type](const EffectInfo& info) { return info.type == type; });
    if (it == _lstEffectInfo.end()) return;
    --it->count;
    if (it->count >= 1) return;
    // Copied because the erase below destroys the entry, while the way out still needs its type
    // and effect. With the entry gone first, a request made during a fade-out plays a new effect
    // instead of counting on the shrinking one.
    const EffectInfo info = *it;
    _lstEffectInfo.erase(it);
    GetOutAction(outContext.outType)(info, outContext);
}

void EffectSetter::ClearEffects() {
    // Without a manager the entries stay listed.
    if (EffectManager::inst() == nullptr) return;
    const std::vector<EffectInfo> effects = std::move(_lstEffectInfo);
    _lstEffectInfo.clear();
    for (const EffectInfo& info : effects)
        HandBack(info.type, info.effect);
}

EffectSetter::OutAction EffectSetter::GetOutAction(OutType outType) {
    if (outType == OutType::Tween)
        return [this](const EffectInfo& info, const OutContext& context) { TweenScaleOut(info, context); };
    return [this](const EffectInfo& info, const OutContext& context) { ImmediateOut(info, context); };
}

void EffectSetter::TweenScaleOut(const EffectInfo& info, const OutContext& outContext) {
    GameObject* effect = info.effect.get();
    if (effect == nullptr) return;
    // The hand-back needs nothing of this component, so a fade-out outlives it.
    const EnumEffectType type = info.type;
    const Ref<GameObject> handed = info.effect;
    _tweenScaleOut = Tweening::DOScale(effect->transform(), 0.f, outContext.duration)
                         .SetEase(Tweening::Ease::InOutSine)
                         .OnComplete([type, handed] { HandBack(type, handed); });
}

void EffectSetter::ImmediateOut(const EffectInfo& info, const OutContext& outContext) {
    (void)outContext;
    HandBack(info.type, info.effect);
}

void EffectSetter::OnDestroy() {
    // Kill(true) completes the tween, so its OnComplete hands the effect back. ClearEffects could
    // not do that, as a fading effect has already left the list.
    if (_tweenScaleOut.IsActive()) _tweenScaleOut.Kill(true);
    _tweenScaleOut = Tweening::Tween();
    ClearEffects();
}

} // namespace Utility

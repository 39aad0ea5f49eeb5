#pragma once
// Effects attached to an object, counted per effect type: the first request of a type plays the
// effect on the object, the last release takes it out, at once or by shrinking it away.
#include "core/audio/EnumEffectType.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Utility {

class EffectSetter : public MonoBehaviour {
public:
    class EffectInfo {
    public:
        EffectInfo(EnumEffectType type, GameObject* effect, std::int32_t count)
            : type(type), effect(effect), count(count) {}
        EnumEffectType type;
        Ref<GameObject> effect;
        std::int32_t count; // how many requests hold it
    };
    enum class OutType { Immediate = 0, Tween = 1 };
    struct OutContext {
        OutType outType = OutType::Immediate;
        float duration = 0.f;
    };
    using OutAction = std::function<void(const EffectInfo&, const OutContext&)>;

    EffectSetter() { _lstEffectInfo.reserve(1); }
    ~EffectSetter() override;

    void SetEffect(EnumEffectType type);
    void RemoveEffect(EnumEffectType type, const OutContext& outContext);
    // Hands every effect back to the effect manager (nothing without one).
    void ClearEffects();

    // The fade-out for Tween, the immediate hand-back for anything else.
    OutAction GetOutAction(OutType outType);
    // Shrinks the effect to nothing with a sine ease in and out, then hands it back.
    void TweenScaleOut(const EffectInfo& info, const OutContext& outContext);
    void ImmediateOut(const EffectInfo& info, const OutContext& outContext);

    // A fade-out still running is brought to its end, so its effect goes back too.
    void OnDestroy() override;

    const std::vector<EffectInfo>& Effects() const { return _lstEffectInfo; }
    // The entry of the type, or none.
    const EffectInfo* Find(EnumEffectType type) const;

protected:
    std::vector<EffectInfo> _lstEffectInfo;
    Tweening::Tween _tweenScaleOut;
};

} // namespace Utility

#pragma once
// A VisualMatrix whose newcomers jump to their cell along an arc instead of appearing there.
#include "core/util/TweenParameter.h"
#include "core/components/VisualMatrix.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Utility {

class TweenMatrix : public VisualMatrix {
public:
    HATCH_FIELDS(VisualMatrix, _jumpParam)

    // Objects added one at a time that are still on their way (batch jumps do not count).
    bool IsTweening() const { return !_lstObjInTween.empty(); }

    // With playTween the single jump, else placed at once.
    void AddObject(GameObject* obj, bool playTween, ObjectCallback onFull = nullptr);
    // With isPlayTween the batch jump, else every object placed at once in list order.
    void AddObjects(const std::vector<GameObject*>& objs, bool isPlayTween, ObjectCallback onFull = nullptr);
    // The single jump: the object joins the stack when it lands.
    void AddObject(GameObject* obj, ObjectCallback onFull = nullptr) override;
    // The batch jump: the objects that fit join at once, the rest are handed on when they land.
    void AddObjects(const std::vector<GameObject*>& objs, ObjectCallback onFull = nullptr) override;
    // Lands every jump first, then hands everything over.
    std::vector<GameObject*> TakeOutAll() override;
    // Lands every jump first, so no tween still moves an object that has been handed on.
    void Clear(ObjectCallback onClear = nullptr) override;
    // Stops every running jump, last first; with complete each lands (or hands over) first.
    void KillAllTweens(bool complete);

    const TweenParameter<float, Tweening::Ease>& JumpParam() const { return _jumpParam; }
    void SetJumpParam(const TweenParameter<float, Tweening::Ease>& param) { _jumpParam = param; }

    void OnDestroy() override;

protected:
    int ReservedCount() const override { return CurCount() + static_cast<int>(_lstObjInTween.size()); }

    TweenParameter<float, Tweening::Ease> _jumpParam{1.f, 0.5f, Tweening::Ease::Linear};
    std::vector<Ref<GameObject>> _lstObjInTween;
    std::vector<Tweening::Tween> _tweens;

private:
    struct Jumper {
        Ref<GameObject> obj;
        Vector3 start{0.f};
        Vector3 target{0.f};
    };
    // The arc: a progress f from 0 to 1 moves every jumper along its line and lifts it by sin(f*pi).
    Tweening::Tween StartJump(std::vector<Jumper> jumpers);
    void RemoveTween(const Tweening::Tween& tween);
};

} // namespace Utility

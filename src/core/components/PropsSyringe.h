#pragma once
// The prop fountain: at each payment step announced for its effect id it shoots a copy of a small
// prop from its own position to the paying trigger. The prop hops out to a random point around
// the fountain, flies to where the target was when it set off, grows and shrinks to nothing on the
// way, tumbles, and goes back to its creator. At most one prop per interval of game time.
#include "core/components/BaseCreator.h"
#include "core/util/TweenParameter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <vector>

class PropsSyringe : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _duration, _interval, _rotationParam, _positionParam, _scaleParam, _creator,
                 _effectId)
    ~PropsSyringe() override;

    void Awake() override;
    void Update() override;
    // Props still in flight go back to their creator at once, so none is lost to its pool.
    void OnDisable() override;
    void OnDestroy() override;

    // The listener of the payment-step event.
    void Play(Transform* target, int effectId);

    int FlyingCount() const { return static_cast<int>(_flights.size()); }

protected:
    float _duration = 1.f;
    float _interval = 0.1f;
    float _timer = 0.f;
    // value: start at a random rotation; duration: tumble time as a multiple of the flight time.
    TweenParameter<bool, Tweening::Ease> _rotationParam;
    // value: smallest and largest hop radius; duration: share of the flight spent on the hop.
    TweenParameter<Vector2, Tweening::Ease> _positionParam;
    // value: peak scale; duration: share of the flight spent growing.
    TweenParameter<Vector3, Tweening::Ease> _scaleParam;
    Ref<BaseCreator> _creator;
    int _effectId = 0;

private:
    struct Flight {
        std::uint64_t id = 0;
        Ref<GameObject> prop;
        Ref<BaseCreator> creator;
    };

    Coroutine Fly(std::uint64_t id, Ref<GameObject> prop, Vector3 targetPosition);
    // Hands a prop back once: through its creator, else its pool, else it is destroyed.
    void Return(std::uint64_t id);
    void ReturnAll();

    Quaternion RandomRotation();
    Vector3 RandomOnUnitSphere();
    float RandomRange(float min, float max);

    std::vector<Flight> _flights;
    std::uint64_t _nextFlight = 1;
};

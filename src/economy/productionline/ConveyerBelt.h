#pragma once
// Pushes the bodies of the masked layers lying on it along its forward axis, up to its speed. It
// never slows a body nor steers it sideways.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

class Rigidbody;

namespace GameLogic {

class ConveyerBelt : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, speed, acceleration, layerMask)
    ~ConveyerBelt() override;

    float speed = 1.f;
    float acceleration = 1.f;
    LayerMask layerMask;

    // The bodies now on the belt, in order of arrival (one entry per entering collider).
    const std::vector<Ref<Rigidbody>>& BodiesOnBelt() const { return _lstRbNeedMove; }

    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    std::vector<Ref<Rigidbody>> _lstRbNeedMove;
};

// Gives stray small eggs back to the pool: those entering its trigger volume and those bumping
// into its solid collider.
class SpawnEggRecycler : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _recycleTime)
    ~SpawnEggRecycler() override;

    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    float _recycleTime = 2.f;
};

} // namespace GameLogic

#pragma once
// A scene component whose per-frame logic EntityManager drives: OnUpdate receives the frame time
// times the entity time scale. Overrides of Awake, OnEnable and OnDisable call the base.
#include "platform/engine/MonoBehaviour.h"

namespace Framework {

class Entity : public MonoBehaviour {
public:
    // Unique among the entities woken since start-up, from 0; given at wake.
    int Id = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnTimeScaleChange(int timeScale) { (void)timeScale; }
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;

protected:
    Entity() = default;
};

} // namespace Framework

#pragma once
// A trigger volume that times how long a body stays and fires once the stay reaches `duration`.
#include "core/components/MutualTrigger.h"

class SensorTrigger : public MutualTrigger {
public:
    HATCH_FIELDS(MutualTrigger, onComplete, onTimerUpdate, onProgressUpdate, duration, isResetOnExit)

    SceneEvent<> onComplete;
    SceneEvent<float> onTimerUpdate;     // each counted stay step, with that step's delta
    SceneEvent<float> onProgressUpdate;  // each counted stay step, with GetProgress()
    float duration = 0.f;
    bool isResetOnExit = true;

    float Timer() const { return _timer; }
    void SetTimer(float value) { _timer = value; }
    bool IsTriggering() const { return _isTriggering; }
    void SetIsTriggering(bool value) { _isTriggering = value; }
    bool HasTriggered() const { return _hasTriggered; }
    void SetHasTriggered(bool value) { _hasTriggered = value; }

    // Timer / duration, not limited.
    virtual float GetProgress() const { return _timer / duration; }
    // Timer 0 and not triggered; IsTriggering stays.
    virtual void Reset();

protected:
    void OnEnter(Collider* other) override;
    void OnStay(Collider* other) override;
    void OnExit(Collider* other) override;

private:
    float _timer = 0.f;
    bool _isTriggering = false;
    bool _hasTriggered = false;
};

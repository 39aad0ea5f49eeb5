/*
 * Times a body's stay: entering arms the count, stay steps add their delta and raise the progress
 * events, and reaching duration fires onComplete and disarms until the next enter.
 */
#include "core/components/SensorTrigger.h"

#include "platform/engine/Time.h"

HATCH_REGISTER_COMPONENT(SensorTrigger);

void SensorTrigger::Reset() {
    _timer = 0.f;
    _hasTriggered = false;
}

void SensorTrigger::OnEnter(Collider*) { _isTriggering = true; }

void SensorTrigger::OnStay(Collider*) {
    if (!_isTriggering) return;
    const float dt = Time::deltaTime();  // the fixed step inside a physics step
    _timer += dt;
    onTimerUpdate.Invoke(dt);
    onProgressUpdate.Invoke(GetProgress());
    if (_timer >= duration) {
        // Zeroed before the event, so onComplete listeners read Timer() as 0; the flags are set
        // after it and override a listener's change.
        _timer = 0.f;
        onComplete.Invoke();
        _isTriggering = false;
        _hasTriggered = true;
    }
}

void SensorTrigger::OnExit(Collider*) {
    _isTriggering = false;
    if (isResetOnExit) _timer = 0.f;
}

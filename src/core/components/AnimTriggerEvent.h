#pragma once
// Forwards an animation's events, by method name, to a receiver object (the player model's
// events go to the player).
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

#include <string>

class AnimTriggerEvent : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, obj)
    ~AnimTriggerEvent() override;

    Ref<GameObject> obj;

    // Sends `functionName` to every component of the receiver, which must have one to take it.
    void Trigger(const std::string& functionName);
};

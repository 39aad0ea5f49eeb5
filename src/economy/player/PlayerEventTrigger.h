#pragma once
// A trigger volume that turns the player's contacts into events wired on the scene object:
// enter, stay (each physics step), stop (a body standing still on the ground inside) and exit.
#include "core/components/SceneEvent.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

namespace GameLogic {

class PlayerEventTrigger : public MonoBehaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    HATCH_FIELDS(MonoBehaviour, OnPlayerEnter, OnPlayerStay, OnPlayerStop, OnPlayerExit)
    ~PlayerEventTrigger() override;

    SceneEvent<> OnPlayerEnter;
    SceneEvent<> OnPlayerStay;
    SceneEvent<> OnPlayerStop;
    SceneEvent<> OnPlayerExit;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

} // namespace GameLogic

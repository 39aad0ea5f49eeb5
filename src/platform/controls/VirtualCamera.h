#pragma once
// The follow camera's rig: after the frame's motion it stands at its offset from the Follow target
// and faces the LookAt target. Either target may be none (it then stays where it is).
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace GameLogic {

class VirtualCamera : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, Follow, LookAt, followOffset)
    ~VirtualCamera() override;

    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    // World offset from the Follow target.
    Vector3 followOffset{0.f, 10.f, -8.f};

    void LateUpdate() override;
};

} // namespace GameLogic

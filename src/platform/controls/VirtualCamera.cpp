/*
 * Moves the camera before turning it, since the facing is worked out from the place where it now
 * stands.
 */
#include "platform/controls/VirtualCamera.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::VirtualCamera);

VirtualCamera::~VirtualCamera() = default;

void VirtualCamera::LateUpdate() {
    if (const Transform* follow = Follow.get()) transform()->SetPosition(follow->position() + followOffset);
    if (const Transform* lookAt = LookAt.get()) transform()->LookAt(lookAt);
}

} // namespace GameLogic

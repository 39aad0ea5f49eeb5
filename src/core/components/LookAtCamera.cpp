/*
 * Turns the object each LateUpdate along the line to the camera, or directly away from it when
 * `_invert` is set. The main camera is looked up anew each time the set one is none or gone.
 */
#include "core/components/LookAtCamera.h"

#include "platform/engine/Transform.h"

#include <glm/gtx/norm.hpp>

HATCH_REGISTER_COMPONENT(LookAtCamera);

LookAtCamera::~LookAtCamera() = default;

void LookAtCamera::LateUpdate() {
    Camera* camera = _targetCamera.get();
    if (camera == nullptr) camera = Camera::main();
    if (camera == nullptr) return;
    Vector3 d = camera->transform()->position() - transform()->position();
    if (_invert) d = -d;
    // A camera on the object gives no direction: keep the rotation.
    if (glm::length2(d) < 1e-10f) return;
    transform()->SetRotation(Quaternions::LookRotation(d, _up));
}

#pragma once
// Keeps the object facing a camera (the main one unless set), after every frame's updates.
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

class LookAtCamera : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _targetCamera, _up, _invert)
    ~LookAtCamera() override;

    void LateUpdate() override;

    void SetCamera(Camera* camera) { _targetCamera = camera; }
    void SetUp(const Vector3& up) { _up = up; }
    void SetInvert(bool invert) { _invert = invert; }

protected:
    Ref<Camera> _targetCamera;
    Vector3 _up{0.f, 1.f, 0.f};
    bool _invert = false;
};

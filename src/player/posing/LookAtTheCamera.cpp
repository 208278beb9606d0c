/*
 * Works out a new facing only when the camera has moved, and otherwise applies the stored rotation
 * again.
 */
#include "player/posing/LookAtTheCamera.h"

#include "engine/render/Camera.h"

void LookAtTheCamera::OnCreate() {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        _camTransform = camera->Object();
        _lastCameraPosition = _camTransform->Position();
    }
    _lastRotation = Object()->Rotation();
}

void LookAtTheCamera::LateUpdate() {
    if (!_camTransform) return;
    const Vec3 eye = _camTransform->Position();
    if (eye != _lastCameraPosition) {
        const Vec3 towards = Engine::Flat(eye - Object()->Position());
        // A camera straight above or below gives no horizontal direction. Its position is not
        // stored then, so the next frame tries again.
        if (towards == Vec3(0)) return;
        _lastCameraPosition = eye;
        _lastRotation = Engine::RotationFacing(towards);
    }
    Object()->SetRotation(_lastRotation);
}

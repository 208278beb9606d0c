#pragma once

#include "core/Types.h"

/// Turns its object about the vertical axis so that its +z points at the camera.
class LookAtTheCamera : public Component {
protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Ref<SceneObject> _camTransform;
    Vec3 _lastCameraPosition;
    Quat _lastRotation;
};

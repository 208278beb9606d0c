#pragma once

#include "core/game/SingletonBaseBehaviour.h"

namespace Engine {
class Camera;
}
class IInteractable;
class PlayerCameraData;

/// Owns the main camera and turns the first finger's touches into taps on the focused object.
class FPSCamera : public SingletonBaseBehaviour<FPSCamera> {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateHandler() override;

    Engine::Camera* MainCam();
    SceneObject* MainCamTransform();
    const ::PlayerCameraData* PlayerCameraData() const;
    /// From the camera through the middle of the view.
    Engine::Ray ViewRay();
    /// What a touch at this pixel lands on, focused or not.
    IInteractable* InteractableAt(Vec2 screenPoint);

private:
    void DetectClick(Vec2 screenPoint, bool isPointerDown);

    bool _isRaycasting = false;
    LayerMask _layerMask;
    Ref<Engine::Camera> _mainCamera;
    Ref<IInteractable> _prevInteractable;
};

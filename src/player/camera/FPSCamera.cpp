/*
 * Turns the first finger's touch into a press and a release on the interactable object under it.
 * Each frame looks only at the touch's beginning and end; a ray through the touched pixel finds
 * the object, and the one pressed is remembered until the release. Other classes also take the
 * main camera and its view ray from here.
 */
#include "player/camera/FPSCamera.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "player/Player.h"
#include "player/interaction/IInteractable.h"

void FPSCamera::Describe(Fields& fields) {
    SingletonBaseBehaviour::Describe(fields);
    fields("_isRaycasting", _isRaycasting);
    fields("_layerMask", _layerMask);
}

void FPSCamera::Init() {
    isUpdate = true;
}

Engine::Camera* FPSCamera::MainCam() {
    // Looked up on first use, so callers need not wait for Init.
    if (!_mainCamera) _mainCamera = Engine::Camera::Main();
    return _mainCamera;
}

SceneObject* FPSCamera::MainCamTransform() {
    return MainCam()->Object();
}

const PlayerCameraData* FPSCamera::PlayerCameraData() const {
    return Player::Current()->CameraData();
}

Engine::Ray FPSCamera::ViewRay() {
    return {MainCamTransform()->Position(), MainCamTransform()->Forward()};
}

IInteractable* FPSCamera::InteractableAt(Vec2 screenPoint) {
    const auto hit =
        Engine::Physics::Raycast(MainCam()->RayThrough(screenPoint), Engine::Physics::Unlimited, _layerMask);
    // The collider may sit on a child of the interactable object, so the parents are searched too.
    return hit ? hit->collider->Object()->GetInParents<IInteractable>() : nullptr;
}

void FPSCamera::UpdateHandler() {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    if (!_isRaycasting || !touch) return;

    const bool isBeginning = touch->phase == Engine::TouchStage::Began;
    if (!isBeginning && !touch->IsOver()) return;
    // What an earlier touch began on does not count for this one.
    if (isBeginning) _prevInteractable = nullptr;
    // A touch that begins on the UI leaves nothing remembered, so letting it go over an object
    // does not release that object.
    if (!Engine::Ui::IsOverLayer(touch->position, Engine::Layers::Index("UI")))
        DetectClick(touch->position, isBeginning);
}

void FPSCamera::DetectClick(Vec2 screenPoint, bool isPointerDown) {
    IInteractable* target = InteractableAt(screenPoint);
    if (!target || !target->IsEnabled()) return;

    if (isPointerDown) {
        _prevInteractable = target;
        target->OnPointerDown();
    } else if (std::exchange(_prevInteractable, nullptr) == target) {
        target->OnPointerUp();
    }
}

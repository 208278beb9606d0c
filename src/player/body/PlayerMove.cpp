/*
 * Drives the player's rigid body from the HUD joystick in each fixed update and turns the view
 * pivot by look steps handed in from outside. The body itself is not turned, so the stick's
 * direction is taken through the pivot's rotation. Move and look have separate switches, which
 * also show or hide the HUD parts that feed them. Init must run first, as it finds the body and
 * the player that the other methods use.
 */
#include "player/body/PlayerMove.h"

#include "core/common/MyMath.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Joystick.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/camera/PlayerCameraData.h"

void PlayerMove::Init() {
    isFixedUpdate = true;
    _rigidBody = Get<Engine::RigidBody>();
    _player = Get<Player>();
    UIManager::InGameUI()->JumpButton()->OnClick.Add(this, &PlayerMove::Jump);
}

// CheckStop still sees the input of the previous step, because Move stores the new one after it.
void PlayerMove::FixedUpdateHandler() {
    CheckStop();
    Move(UIManager::InGameUI()->MoveJoyStick()->Direction());
}

void PlayerMove::Move(Vec2 dir) {
    if (!_isMove) return;
    _input = dir * _player->PlayerData()->Speed();
    if (Engine::Animator* animator = _player->Animator()) {
        animator->SetFloat("xAxis", _input.x);
        animator->SetFloat("yAxis", _input.y);
    }
    // Only x and z of the turned vector are kept. At speed 10 and a pitch of 60 degrees, a full
    // push forwards gives 10 * cos 60 = 5.
    SetHorizontalVelocity(_player->FpsBodyAnchor()->Rotation() * Vec3(_input.x, 0, _input.y));
}

void PlayerMove::CheckStop() {
    if (glm::dot(_input, _input) < 1e-10f) SetHorizontalVelocity(Vec3(0));
}

// Keeps the vertical speed, so that walking does not cancel a jump or a fall.
void PlayerMove::SetHorizontalVelocity(Vec3 velocity) {
    _rigidBody->SetVelocity({velocity.x, _rigidBody->Velocity().y, velocity.z});
}

void PlayerMove::Stop() {
    _rigidBody->SetVelocity(Vec3(0));
    UIManager::InGameUI()->MoveJoyStick()->ResetInput();
}

void PlayerMove::Jump() {
    if (!_isMove || !_player->IsGrounded()) return;
    // Cleared at once, so a second press in the air does nothing until the ground trigger reports
    // a touch.
    _player->SetIsGrounded(false);
    _rigidBody->AddVelocity(Engine::Axis::Up * _player->PlayerData()->JumpPower());
}

void PlayerMove::RotateXYAxises(Vec2 direction) {
    if (!_isRotate) return;
    RotateXAxis(direction.y);
    RotateYAxis(direction.x);
}

// A positive pitch looks down, hence the minus. From pitch 10, a step of 30 gives -20, and a limit
// of 15 holds it at -15.
void PlayerMove::RotateXAxis(float angle) {
    SceneObject* pivot = _player->FpsBodyAnchor();
    const float limit = _player->CameraData()->XAxisLimitation();
    Vec3 angles = pivot->LocalEulerAngles();
    // Not wrapped again after the step: a hard flick downwards must not end looking up.
    angles.x = std::clamp(MyMath::Math::GetAngleFromEuler(angles.x) - angle, -limit, limit);
    pivot->SetLocalEulerAngles(angles);
}

void PlayerMove::RotateYAxis(float angle) {
    SceneObject* pivot = _player->FpsBodyAnchor();
    pivot->SetLocalEulerAngles(pivot->LocalEulerAngles() + Vec3(0, angle, 0));
}

void PlayerMove::SetMoveState(bool isMove) {
    _isMove = isMove;
    if (Engine::Animator* animator = _player->Animator()) animator->SetBool("Walk", isMove);
    // With its collider off the body would sink through the floor, so it becomes kinematic in the
    // same call.
    _player->Collider()->SetEnabled(isMove);
    _rigidBody->SetKinematic(!isMove);

    InGameUI* hud = UIManager::InGameUI();
    hud->MoveJoyStick()->Object()->SetActive(isMove);
    // Only hidden here; switching movement back on does not show it again.
    if (!isMove) hud->InteractButtonEvents()->Object()->SetActive(false);
    // A docking may have caught a jump before the feet left the floor, and then no landing would follow.
    if (isMove) _player->SetIsGrounded(true);
}

void PlayerMove::SetRotateState(bool isRotate) {
    _isRotate = isRotate;
    UIManager::InGameUI()->BackgroundPanelEvents()->Object()->SetActive(isRotate);
}

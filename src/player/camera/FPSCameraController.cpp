/*
 * Turns the pointer's travel since the last late update into a look step for PlayerMove. The event
 * from the drag's start is kept and read until that drag ends, so it must stay alive that long.
 */
#include "player/camera/FPSCameraController.h"

#include "core/save/PlayerSaveableData.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "player/body/PlayerMove.h"

void FPSCameraController::OnBeginDrag(const Engine::PointerEvent& event) {
    _lastCursorPos = event.position;
    _dir = Vec2(0);
    _eventData = &event;
}

void FPSCameraController::OnEndDrag(const Engine::PointerEvent& event) {
    // Another finger's end must not stop the look.
    if (&event == _eventData) _eventData = nullptr;
}

void FPSCameraController::LateUpdateHandler() {
    if (_eventData) ProcessDrag(_eventData->position);
}

void FPSCameraController::ProcessDrag(Vec2 position) {
    Player* player = Player::Current();
    _dir = (position - _lastCursorPos) * player->PlayerSaveableData()->Sensitivity() * Engine::Time::Delta();
    player->PlayerMove()->RotateXYAxises(_dir);
    _lastCursorPos = position;
}

#pragma once

#include "core/game/BaseBehaviour.h"
#include "engine/ui/Pointer.h"

/// On the HUD's background panel: turns a drag into one look step a frame.
class FPSCameraController : public BaseBehaviour, public Engine::DragHandler {
public:
    void Init() override { isLateUpdate = true; }
    void LateUpdateHandler() override;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    /// The size of the last look step, in degrees.
    float RotationAmount() const { return glm::length(_dir); }

private:
    void ProcessDrag(Vec2 position);

    Vec2 _lastCursorPos;
    Vec2 _dir;
    /// The finger that looks; null while none does.
    const Engine::PointerEvent* _eventData = nullptr;
};

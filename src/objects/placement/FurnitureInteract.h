#pragma once

#include "core/Types.h"

class Furniture;

/// The long press that picks a piece up, and the place button that puts it down.
class FurnitureInteract : public Component {
public:
    void Enable();
    void Disable();
    void StartTimer();
    void StopTimer();
    /// The piece was picked up.
    void Interact();
    void EnablePlaceButton(bool enabled);
    /// The piece was put down.
    void InteractPlacing();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RoutineHandle _timerRoutine;
    bool _isTiming = false;
    Ref<Furniture> _furniture;
};

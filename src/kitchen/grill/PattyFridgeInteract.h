#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

class AnimationController;
class BoxFridge;
class Fridge;
class Player;

/// The patty fridge's door, which stands open while the fridge has the focus, and the tap by which a cook docked at
/// the grill takes one of its loose patties.
class PattyFridgeInteract : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenDoor() { SwingDoor(OpenState::Opened, "PettyFridgeDoorL_Open"); }
    void CloseDoor() { SwingDoor(OpenState::Closed, "PettyFridgeDoorL_Close"); }
    void TakePatty();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwingDoor(OpenState state, const char* animation);

    Ref<Fridge> _fridge;
    Ref<BoxFridge> _boxFridge;
    Ref<AnimationController> _animationController;
    Ref<Player> _player;
    OpenState _openState = OpenState::Closed;
};

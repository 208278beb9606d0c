#pragma once

#include "core/Types.h"

class IInteractable;
class PlayerHandContainer;
class PlayerInteract;

/// Offers the throw button while the player carries something and looks at a trash can.
class PlayerThrowHandler : public Component {
public:
    void Enable();
    void Disable() { EnableThrowButton(false, nullptr); }
    void EnableThrowButton(bool enabled, IInteractable* object);
    void Throw();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PlayerHandContainer> _handContainer;
    Ref<PlayerInteract> _playerInteract;
    Vec3 _targetPos;
};

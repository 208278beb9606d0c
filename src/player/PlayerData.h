#pragma once

#include "core/Types.h"

/// The player's tuning, a settings asset.
class PlayerData {
public:
    void Describe(Fields& fields);

    /// Seconds of long press that pick up a piece of furniture.
    float FurniturePickupTime() const { return _furniturePickupTime; }
    /// The length of the focus ray.
    float InteractDistance() const { return _interactDistance; }
    float Speed() const { return _speed; }
    /// The upward speed that a jump adds.
    float JumpPower() const { return _jumpPower; }
    float MaxSensitivity() const { return _maxSensitivity; }
    float MinSensitivity() const { return _minSensitivity; }

private:
    float _furniturePickupTime = 2;
    float _interactDistance = 4;
    float _speed = 10;
    float _jumpPower = 7;
    float _maxSensitivity = 100;
    float _minSensitivity = 1;
};

#pragma once

/// Something that follows the player's view while it is carried.
class IMoveable {
public:
    virtual ~IMoveable() = default;

    virtual void Move() = 0;
};

#pragma once

#include "core/Types.h"

/// Picks points in a level rectangle round its object, along the world's axes.
class RandomPositionGenerator : public Component {
public:
    void Describe(Fields& fields) override;

    /// A world point at the object's own height.
    Vec3 GetRandomPosition() const;

private:
    float _rangeX = 1;
    float _rangeZ = 1;
};

#pragma once

#include <vector>

#include "core/Types.h"

/// A piece of furniture that customers walk to.
class ITargetPoint {
public:
    virtual ~ITargetPoint() = default;

    /// World positions.
    virtual std::vector<Vec3> Targets() const = 0;
};

/*
 * Holds gravity and, for each layer, a mask of the layers that its colliders meet.
 */
#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace Engine {

class Fields;

/// settings/physics.json
struct PhysicsSettings {
    void Describe(Fields& fields);
    bool Meet(int layer, int other) const { return meets[layer].Contains(other); }

    float gravity = -9.81f;
    std::array<LayerMask, Layers::MaxCount> meets;
};

} // namespace Engine

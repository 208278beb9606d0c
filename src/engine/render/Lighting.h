#pragma once

#include "engine/math/Shapes.h"

namespace Engine {

/// Light from one direction, and soft light from above and below.
struct LightRig {
    Vec3 towardsKey = glm::normalize(Vec3(-0.42f, 0.7f, -0.58f));
    Vec3 key{0.25f, 0.23f, 0.19f};
    Vec3 above{0.84f, 0.84f, 0.85f};
    Vec3 below{0.66f, 0.61f, 0.58f};
};

/// How a frame is lit: one rig inside the room, another outside it. By default both are an even studio light.
struct Lighting {
    LightRig indoors;
    LightRig outdoors;
    Bounds room;

    /// From the scene's `Sun`, `Sky` and `RoomLight`.
    static Lighting OfScene();
};

} // namespace Engine

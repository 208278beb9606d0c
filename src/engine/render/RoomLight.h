#pragma once

#include "engine/render/Drawn.h"
#include "engine/render/Lighting.h"

namespace Engine {

/// The lamps of a room: inside an upright box round its object they replace the sun and the sky, whatever the
/// hour. The strongest light runs along the object's forward.
class RoomLight : public Drawn<RoomLight> {
public:
    Vec3 size;
    LightRig rig;

    void Describe(Fields& fields) override;
};

} // namespace Engine

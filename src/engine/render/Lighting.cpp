/*
 * Gathers a frame's light from the scene's newest sun, sky and room light; whatever is absent
 * leaves its defaults in place.
 */
#include "engine/render/Lighting.h"

#include "engine/render/RoomLight.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"

namespace Engine {

Lighting Lighting::OfScene() {
    Lighting lighting;
    if (const Sun* sun = Roster<Sun>::Newest()) {
        const Vec3 towardsSun = -sun->Object()->Forward();
        lighting.outdoors.towardsKey = towardsSun;
        // The sun's strength is zero at a height of -0.15 and full at 0.1; on the horizon it is
        // 0.6.
        lighting.outdoors.key = sun->Color().ToVec4() * sun->Intensity() * InverseLerp(-0.15f, 0.1f, towardsSun.y);
    }
    if (const Sky* sky = Sky::Current()) {
        lighting.outdoors.above = sky->Now(sky->lightFromAbove).ToVec4();
        lighting.outdoors.below = sky->Now(sky->lightFromBelow).ToVec4();
    }
    if (const RoomLight* room = Roster<RoomLight>::Newest()) {
        lighting.indoors = room->rig;
        // Must follow the copy of the rig, which would overwrite this direction.
        lighting.indoors.towardsKey = -room->Object()->Forward();
        lighting.room = {room->Object()->Position(), room->size};
    }
    return lighting;
}

} // namespace Engine

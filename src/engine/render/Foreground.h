#pragma once

#include "engine/render/Drawn.h"

namespace Engine {

/// What is under this object is drawn nearer to the eye and smaller to match. It looks the same, but does not
/// sink into a wall that the player stands at.
class Foreground : public Drawn<Foreground> {
public:
    /// Where to draw an object, in place of its world matrix.
    static Mat4 Place(const SceneObject& object, Vec3 eye);
};

} // namespace Engine

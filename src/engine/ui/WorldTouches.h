#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// On the camera: lets fingers that meet no element reach the colliders of some layers.
class WorldTouches : public Component {
public:
    /// The object of the first collider under a screen point; null for none, and without a running `WorldTouches`.
    static SceneObject* ObjectAt(Vec2 point);

    void Describe(Fields& fields) override;

private:
    LayerMask _layerMask = LayerMask::Everything();
    float _distance = 100;
};

} // namespace Engine

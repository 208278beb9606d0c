#pragma once

#include "core/Types.h"

/// Where take-out customers wait. Its object's scale in x and z is its width and depth.
class FoodWaitZone : public Component {
public:
    void Init() { _transform = Object(); }
    Vec3 GetRandomPosition() const;

private:
    Ref<SceneObject> _transform;
};

#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsState.h"

struct btDbvt;

namespace Engine {

/// Every collider that is switched on, sorted by place for rays and overlap tests.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Adds it, or follows its volume.
    void Place(ColliderState& state);
    void Remove(ColliderState& state);

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) const;
    /// Those on the layers that may reach into the box, the oldest first. The list is valid until the next call.
    const std::vector<ColliderState*>& Near(const Bounds& box, LayerMask layers);

private:
    std::unique_ptr<btDbvt> _tree;
    std::vector<ColliderState*> _found;
};

} // namespace Engine

#pragma once

#include "core/Types.h"

namespace Engine {
class BoxCollider;
class SphereCollider;
} // namespace Engine

/// Keeps an item's bounds, in its own space, and fits its colliders to them when its shape has changed.
class SizeFitter : public Component {
public:
    void Describe(Fields& fields) override;

    const Engine::Bounds& Bounds() const { return _bounds; }
    void FitSizes(bool includeInactive);

protected:
    /// Bounds that the data leaves out are measured from the model.
    void OnCreate() override;

private:
    Engine::Bounds _bounds;
    std::vector<Ref<Engine::BoxCollider>> _colliders;
    std::vector<Ref<Engine::SphereCollider>> _sphereColliders;
    // An aid for those who write scene data: ticked, it lays these objects over the bounds.
    std::vector<Ref<SceneObject>> _transforms;
    bool _isSynchronizeTransformWithBounds = false;
};

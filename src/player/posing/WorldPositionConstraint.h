#pragma once

#include "core/game/BaseBehaviour.h"

/// Keeps its object at a fixed distance from its parent, with chosen world coordinates pinned.
class WorldPositionConstraint : public BaseBehaviour {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateHandler() override;

private:
    bool x = false;
    bool y = false;
    bool z = false;
    float _maxLocalDistance = 5;
    /// The pinned world coordinates.
    Vec3 _localPos;
    Ref<SceneObject> _parent;
};

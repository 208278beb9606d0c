#pragma once

#include "core/game/BaseBehaviour.h"

/// Settles level, facing the way `_parent` does: a carried tray stays horizontal.
class BalancingObject : public BaseBehaviour {
public:
    void Describe(Fields& fields) override;
    void Init() override { isLateUpdate = true; }
    void LateUpdateHandler() override { KeepTrayHorizontal(); }

private:
    void KeepTrayHorizontal();

    Ref<SceneObject> _parent;
    /// The share of the remaining tilt that goes in a second.
    float _stability = 2;
};

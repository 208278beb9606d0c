#pragma once

#include "core/Types.h"

/// A thin trigger at the player's feet: whatever it touches allows the next jump.
class PlayerGroundChecker : public Component {
public:
    void Init(float radius, float height, SceneObject* parent);
    void OnTriggerEnter(Engine::Collider& other) override;
};

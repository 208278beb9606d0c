#pragma once

#include "engine/render/Drawn.h"

namespace Engine {

/// A soft shadow that stays on the floor under its object and fades as the object rises. What never leaves its
/// surface can have a "shadow" in its model instead.
class ContactShadow : public Drawn<ContactShadow> {
public:
    Vec2 size{0.5f};
    float strength = 0.35f;
    /// The world height of the floor.
    float floor = 0;
    /// How far above the floor the shadow is gone.
    float reach = 1;

    void Describe(Fields& fields) override;
};

} // namespace Engine

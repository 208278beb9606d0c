#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Something with a shape of its own that is drawn at its object. Switch it off to hide it.
class Renderer : public Component {
public:
    virtual Bounds LocalBounds() const = 0;
    /// Valid while hidden too.
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object()->WorldMatrix()); }
};

} // namespace Engine

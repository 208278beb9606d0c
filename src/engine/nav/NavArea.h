#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

/// - Floor: its top can be walked on.
/// - Wall: walkers keep their distance from it.
/// - Tight: walkers' centres stay out of it, but may come right up to it (a chair's back).
/// - Costly: crossed only by those who are going there, or have no other way (a seat).
ENGINE_ENUM(NavAreaKind, Floor, Wall, Tight, Costly);

/// A box that shapes the navigation mesh. The mesh is built once, when it is first needed, from all the active ones.
/// Data: "kind" (Wall), "center", "size"; without a size it takes every `BoxCollider` of its object.
class NavArea : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class NavWorld;

    NavAreaKind _kind = NavAreaKind::Wall;
    Vec3 _center;
    Vec3 _size;
};

} // namespace Engine

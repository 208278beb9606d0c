#pragma once

#include "engine/ui/UiPart.h"

namespace Engine {

class Canvas;

/// Lays canvases out.
namespace UiTree {

/// The visible objects of a canvas in painting order, without those of canvases below it.
std::vector<UiNode> Nodes(const Canvas& canvas);
/// Where one object is, or would be if it were shown.
UiNode NodeOf(SceneObject& object);
/// The size that an object takes when its anchors or its layout offer it this one.
Vec2 Fitted(const SceneObject& object, Vec2 size);

/// Calls `visit` with each of the object's parts that is switched on.
template <class Visit>
void ForEachPart(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components())
        if (const auto* part = dynamic_cast<const UiPart*>(component.get()); part && part->Enabled()) visit(*part);
}

} // namespace UiTree
} // namespace Engine

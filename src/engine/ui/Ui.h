#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// What lies under a point of the screen, given in pixels. Only elements that stop fingers count.
namespace Ui {

/// The topmost first.
std::vector<SceneObject*> ElementsAt(Vec2 point);
/// Null for none.
SceneObject* TopmostAt(Vec2 point);
/// Whether any of them is on that layer.
bool IsOverLayer(Vec2 point, int layer);

} // namespace Ui
} // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

class SceneObject;

/// What a player can see of the UI now, for tools that play the game. Rectangles are in pixels.
namespace UiSurvey {

struct Item {
    SceneObject* object = nullptr;
    /// With its colour tags. A control's is that of the first label in it.
    std::string text;
    Rect rect;
    bool inWorld = false;
};

/// The labels in view, those of world canvases included, without those behind an opaque panel.
std::vector<Item> Texts();
/// The controls in view that take touches and answer them, covered or not.
std::vector<Item> Controls();
/// A point at which a finger reaches that element, its middle if possible; none if it is hidden or covered.
std::optional<Vec2> PointOn(SceneObject& element);

} // namespace UiSurvey
} // namespace Engine

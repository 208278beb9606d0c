/*
 * Finds the elements under a point by going through the running canvases and their nodes.
 * TopmostAt takes the first element that ElementsAt returns, while IsOverLayer considers them all,
 * covered ones included.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace Engine::Ui {

std::vector<SceneObject*> ElementsAt(Vec2 point) {
    std::vector<SceneObject*> elements;
    for (const Canvas* canvas : Canvas::Running(false)) {
        if (!UiTree::NodeOf(*canvas->Object()).takesTouches) continue;
        for (const UiNode& node : UiTree::Nodes(*canvas))
            if (node.isSolid && node.takesTouches && node.Contains(point)) elements.push_back(node.object);
    }
    // The walk meets lower elements first; TopmostAt relies on the reversed order.
    std::ranges::reverse(elements);
    return elements;
}

SceneObject* TopmostAt(Vec2 point) {
    const auto elements = ElementsAt(point);
    return elements.empty() ? nullptr : elements.front();
}

bool IsOverLayer(Vec2 point, int layer) {
    return std::ranges::any_of(ElementsAt(point),
                               [layer](const SceneObject* found) { return found->Layer() == layer; });
}

} // namespace Engine::Ui

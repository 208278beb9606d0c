/*
 * Sizes, places and orders the roots of the interface; layout itself comes from `UiTree`.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"
#include "engine/ui/UiTree.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::SafeArea().size / _referenceSize;
    // A safe area of 1920 by 1200 gives ratios 1.5 and 1.67; taking 1.5 leaves 1280 by 800 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return UiTree::NodeOf(*Object()).size;
}

Mat4 Canvas::WorldMatrix() const {
    return Object()->WorldMatrix() * PoseMatrix({}, {}, Vec3(1 / _unitsPerMetre));
}

bool Canvas::Faces(Vec3 eye) const {
    // Forward points away from the reader, so a front eye looks along it.
    return glm::dot(Object()->Position() - eye, Object()->Forward()) > 0;
}

std::vector<Canvas*> Canvas::Running(bool inWorld) {
    std::vector<Canvas*> running;
    // Parent canvases count as on the screen here.
    for (Canvas* canvas : Roster<Canvas>::All())
        if (canvas->IsRunning() && (canvas->_space == CanvasSpace::World) == inWorld) running.push_back(canvas);
    std::ranges::stable_sort(running, {}, &Canvas::_sortingOrder);
    return running;
}

void Canvas::Describe(Fields& fields) {
    fields("space", _space);
    fields("sortingOrder", _sortingOrder);
    fields("referenceSize", _referenceSize);
    fields("unitsPerMetre", _unitsPerMetre);
}

} // namespace Engine

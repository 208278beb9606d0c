/*
 * Computes where the objects of a canvas lie, from the root down. `Nodes` starts with the canvas's
 * own node and descends through the children, while `NodeOf` climbs to a root and builds the chain
 * of ancestors back down to one object. Both place children with `ChildNode`, and so agree on
 * frames and inheritance. Parts take part at two moments: they fit the anchored size before the
 * frame is made, and adjust the node after it.
 */
#include "engine/ui/UiTree.h"

#include "engine/app/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Engine::UiTree {
namespace {

/// One object's components, sorted out once: both kinds asked for here are final, which makes the test cheap.
struct Makeup {
    explicit Makeup(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const Component& part = *component;
            // An exact type test does without a dynamic cast, but would miss a derived class.
            if (typeid(part) == typeid(UiRect)) rect = static_cast<const UiRect*>(&part);
            if (typeid(part) == typeid(Canvas)) canvas = static_cast<const Canvas*>(&part);
        }
    }

    const UiRect* rect = nullptr;
    const Canvas* canvas = nullptr;
};

// In a parent 200 wide, anchors 0.25 and 0.75 with size 20 and a middle pivot give a span of 100,
// a width of 120, the pivot at 100 and the left side at 40.
Rect AnchoredArea(const SceneObject& object, const UiRect* rect, Vec2 parentSize) {
    if (!rect) return {{}, parentSize};
    const Vec2 span = (rect->AnchorMax() - rect->AnchorMin()) * parentSize;
    const Vec2 size = Fitted(object, span + rect->Size());
    // Uses the span, not the fitted size, so content that changes the size grows or shrinks the
    // rectangle round a fixed pivot.
    const Vec2 pivot = rect->AnchorMin() * parentSize + span * rect->Pivot() + rect->AnchoredPosition();
    return {pivot - size * rect->Pivot(), size};
}

void AdjustByParts(UiNode& node) {
    ForEachPart(*node.object, [&](const UiPart& part) { part.Adjust(node); });
}

// A slot replaces the anchored area as it is, without another fitting; the child's turn and scale
// still apply round its pivot.
UiNode ChildNode(const UiNode& parent, SceneObject& child, const UiRect* rect, const std::optional<Rect>& slot) {
    const Rect area = slot ? *slot : AnchoredArea(child, rect, parent.size);
    const Vec2 pivot = area.size * (rect ? rect->Pivot() : Vec2(0.5f));
    const glm::mat3 turn = glm::mat3_cast(child.LocalRotation());
    const Vec3 scale = child.LocalScale();
    const UiFrame& outer = parent.frame;

    // Copying the parent hands down clip, tint, nudge and touch flags. What describes one object
    // alone is reset below, or the child would pass for solid or for an arranger.
    UiNode node = parent;
    node.object = &child;
    node.size = area.size;
    node.isSolid = false;
    node.arranger = nullptr;
    node.frame.right = (outer.right * turn[0].x + outer.up * turn[0].y) * scale.x;
    node.frame.up = (outer.right * turn[1].x + outer.up * turn[1].y) * scale.y;
    // Puts the pivot into the parent's frame, then steps back along the child's own axes. At scale
    // 2, a width of 100 with its middle pivot at 50 starts at 50 - 2 * 50 = -50.
    node.frame.origin = outer.Apply(area.min + pivot) - node.frame.right * pivot.x - node.frame.up * pivot.y;
    AdjustByParts(node);
    return node;
}

UiNode RootNode(SceneObject& object, const Makeup& makeup) {
    UiNode node{.object = &object};
    if (makeup.canvas && makeup.canvas->Space() != CanvasSpace::World) {
        const float scale = makeup.canvas->ScaleFactor();
        const Rect safe = Screen::SafeArea();
        // One canvas unit becomes `scale` pixels: at scale 2, a safe area 1000 pixels wide is laid
        // out as 500 units.
        node.frame = {safe.min, {scale, 0}, {0, scale}};
        node.size = safe.size / scale;
    } else if (makeup.rect) {
        node.size = Fitted(object, makeup.rect->Size());
        // Puts the pivot at the origin of the canvas's space.
        node.frame.origin = -node.size * makeup.rect->Pivot();
    }
    AdjustByParts(node);
    return node;
}

// Adds an object before its children and these by index, so later nodes paint over earlier ones.
// An invisible node ends its whole branch.
void Collect(const UiNode& node, std::vector<UiNode>& nodes) {
    if (node.IsInvisible()) return;
    nodes.push_back(node);
    const auto slots = node.arranger ? node.arranger->Slots(node.size) : std::vector<std::optional<Rect>>();
    for (int i = 0; i < node.object->ChildCount(); ++i) {
        SceneObject& child = *node.object->Child(i);
        if (!child.IsSwitchedOn()) continue;
        const Makeup makeup(child);
        // Slots go by child index, counting children that are switched off, so an arranger must
        // return an entry for each child.
        if (!makeup.canvas)
            Collect(ChildNode(node, child, makeup.rect, node.arranger ? slots[i] : std::nullopt), nodes);
    }
}

} // namespace

std::vector<UiNode> Nodes(const Canvas& canvas) {
    std::vector<UiNode> nodes;
    Collect(NodeOf(*canvas.Object()), nodes);
    return nodes;
}

// Recurses up to an object without a parent or a canvas with a space of its own; only there does
// `RootNode` apply.
UiNode NodeOf(SceneObject& object) {
    const Makeup makeup(object);
    if (!object.Parent() || (makeup.canvas && makeup.canvas->Space() != CanvasSpace::Parent))
        return RootNode(object, makeup);
    UiNode parent = NodeOf(*object.Parent());
    // A canvas within its parent's space keeps the inherited frame and tint but escapes the
    // cutting of scroll views above it.
    if (makeup.canvas) parent.clip.reset();
    return ChildNode(parent, object, makeup.rect,
                     parent.arranger ? parent.arranger->Slots(parent.size)[object.IndexInParent()] : std::nullopt);
}

// Parts run in component order, each getting the size that the one before left.
Vec2 Fitted(const SceneObject& object, Vec2 size) {
    ForEachPart(object, [&](const UiPart& part) { part.Fit(size); });
    return size;
}

} // namespace Engine::UiTree

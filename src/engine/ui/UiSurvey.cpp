/*
 * Reports the texts and controls in view, and finds points where an element can be touched. Screen
 * canvases are laid out anew for each question and their nodes joined into one list. World labels
 * take a longer way, through the canvas's matrix and the main camera, to end up in the same
 * pixels. Nothing is kept between calls.
 */
#include "engine/ui/UiSurvey.h"

#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTree.h"

namespace Engine::UiSurvey {
namespace {

std::vector<UiNode> ScreenNodes() {
    std::vector<UiNode> all;
    for (const Canvas* canvas : Canvas::Running(false)) {
        const auto nodes = UiTree::Nodes(*canvas);
        all.insert(all.end(), nodes.begin(), nodes.end());
    }
    return all;
}

bool IsInView(const Rect& rect) {
    return !rect.Intersection({{}, Screen::Size()}).IsEmpty();
}

// The label's own colour is tested here; the inherited tint needs no test, as layout leaves out
// nodes whose alpha is 0.
const Label* ShownLabel(const UiNode& node) {
    const auto* label = node.object->Get<Label>();
    return label && label->Enabled() && !label->Text().empty() && label->Color().a > 0 ? label : nullptr;
}

// Projects all four corners, since perspective can make any of them the outermost, and returns the
// upright box round them.
std::optional<Rect> Projected(const Camera& camera, const Mat4& toWorld, const Rect& box) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = camera.ToScreen(toWorld * Vec4(box.min + box.size * corner, 0, 1));
        // One corner without a positive depth rejects the whole box, as its projection would not
        // bound the rest.
        if (point.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect{low, high - low};
}

std::vector<Item> WorldTexts() {
    std::vector<Item> items;
    const Camera* camera = Camera::Main();
    if (!camera) return items;
    for (const Canvas* canvas : Canvas::Running(true)) {
        if (!canvas->Faces(camera->Object()->Position())) continue;
        for (const UiNode& node : UiTree::Nodes(*canvas)) {
            const Label* label = ShownLabel(node);
            if (!label) continue;
            // The text's area goes from the node's units to the canvas's, then through the world
            // matrix to pixels.
            const auto rect = Projected(*camera, canvas->WorldMatrix(), node.frame.Around(label->TextArea(node.size)));
            if (rect && IsInView(*rect)) items.push_back({node.object, label->Text(), *rect, true});
        }
    }
    return items;
}

std::string CaptionOf(const SceneObject& control) {
    for (const Label* label : control.GetAllInChildren<Label>())
        if (label->Enabled() && !label->Text().empty()) return label->Text();
    return {};
}

} // namespace

// Walks the nodes in order and lets each opaque image remove the texts gathered before it. World
// texts go in first, so screen panels can hide them too.
std::vector<Item> Texts() {
    std::vector<Item> items = WorldTexts();
    for (const UiNode& node : ScreenNodes()) {
        const auto* image = node.object->Get<Image>();
        // Only the middle of a text counts: a panel over x 0 to 200 removes one centred at 100,
        // even if its end sticks out. The node's own label is added after this and so survives its
        // own image.
        if (image && image->Enabled() && image->IsOpaque() && node.tint.a >= 1)
            std::erase_if(items, [&](const Item& item) { return node.Contains(item.rect.Center()); });
        const Label* label = ShownLabel(node);
        if (!label) continue;
        Rect rect = node.frame.Around(label->TextArea(node.size));
        if (node.clip) rect = rect.Intersection(*node.clip);
        if (IsInView(rect)) items.push_back({node.object, label->Text(), rect});
    }
    return items;
}

// The node's two flags carry what groups above have switched off, so they are asked besides the
// control's own.
std::vector<Item> Controls() {
    std::vector<Item> items;
    for (const UiNode& node : ScreenNodes()) {
        const auto* control = node.object->Get<Control>();
        if (!control || !control->Enabled() || !control->Interactable() || !node.takesTouches || !node.interactable)
            continue;
        if (IsInView(node.ShownBox())) items.push_back({node.object, CaptionOf(*node.object), node.ShownBox()});
    }
    return items;
}

// Tries nine points, the middle row first and the middle of each row first: in a box 100 wide, x
// is 50, then 20, then 80. None is returned if all nine fail.
std::optional<Vec2> PointOn(SceneObject& element) {
    const Rect box = UiTree::NodeOf(element).ShownBox().Intersection({{}, Screen::Size()});
    if (box.IsEmpty()) return std::nullopt;
    for (float y : {0.5f, 0.2f, 0.8f}) {
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = box.min + box.size * Vec2(x, y);
            const SceneObject* topmost = Ui::TopmostAt(point);
            if (!topmost || !topmost->IsUnder(&element)) continue;
            // A control inside the element would keep the finger for itself.
            if (topmost->GetInParents<Control>() == element.GetInParents<Control>()) return point;
        }
    }
    return std::nullopt;
}

} // namespace Engine::UiSurvey

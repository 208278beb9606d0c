/*
 * Scrolls a content rectangle by setting its anchored position, driven by drags, by the speed that
 * a drag leaves behind and by the wheel. Each of these goes through SetOffset, which clamps to
 * MaxOffset. During a drag Update just measures the speed; afterwards it lets the content glide
 * and slow down. An offset grows to the left while a position grows to the right, so
 * ContentDirection turns x over both ways.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiBrush.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

constexpr float BarWidth = 6;
constexpr float WheelStep = 60;
/// Per second: how fast a flung list slows down, and how fast its speed follows the finger's.
constexpr float Friction = 4, Grip = 20;
constexpr float RestSpeed = 10;
const Vec2 ContentDirection(-1, 1);

} // namespace

Vec2 ScrollView::Offset() const {
    return _content->AnchoredPosition() * ContentDirection;
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 excess = _content->LaidOutSize() - UiTree::NodeOf(*Object()).size;
    // An axis that is switched off gets a limit of 0, as does content smaller than the view, so
    // SetOffset holds it in place.
    return glm::max(excess, Vec2(0)) * Vec2(_horizontal, _vertical);
}

void ScrollView::SetOffset(Vec2 offset) {
    _content->SetAnchoredPosition(glm::clamp(offset, Vec2(0), MaxOffset()) * ContentDirection);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _velocity = {};
    _lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const UiFrame frame = UiTree::NodeOf(*Object()).frame;
    // Both points are brought into the view's own units before they are subtracted, so the content
    // keeps up with the finger on a scaled canvas.
    SetOffset(Offset() + (frame.Undo(event.position) - frame.Undo(event.position - event.delta)) * ContentDirection);
}

void ScrollView::Update() {
    const float seconds = Time::Delta();
    if (_isDragged) {
        // A frame that took no time would divide by zero. At 0.01 seconds the speed goes 0.2 of
        // the way to the finger's, which evens out single jerks.
        if (seconds > 0) _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Grip * seconds);
        _lastOffset = Offset();
        return;
    }
    // The exponential makes the slowing independent of the frame rate: two frames of 0.01 seconds
    // slow it as much as one of 0.02.
    _velocity = glm::length(_velocity) < RestSpeed ? Vec2(0) : _velocity * std::exp(-Friction * seconds);
    Vec2 move = _velocity * seconds;
    if (Input::WheelTurn() != 0) {
        const SceneObject* under = Ui::TopmostAt(Input::WheelPosition());
        if (under && under->IsUnder(Object())) move -= Input::WheelTurn() * WheelStep;
    }
    // Content that has shrunk must not stay scrolled out of sight; a hidden view can put that off.
    if (move != Vec2(0) || (Offset() != Vec2(0) && !UiTree::NodeOf(*Object()).IsInvisible()))
        SetOffset(Offset() + move);
}

void ScrollView::Adjust(UiNode& node) const {
    node.isSolid = true;
    node.clip = node.ShownBox();
}

void ScrollView::Paint(UiBrush& brush, const UiNode& node) const {
    const Vec2 range = MaxOffset();
    // A view of 200 with 600 left to scroll gets a bar of 200 * 200 / 800 = 50, whose start runs
    // from 0 to 150.
    const Vec2 length = node.size * node.size / glm::max(node.size + range, Vec2(1));
    const Vec2 start = (node.size - length) * Offset() / glm::max(range, Vec2(1));
    const PanelLook look{.color = _barColor, .radius = BarWidth};
    if (range.x > 0) brush.Panel({{start.x, 0}, {length.x, BarWidth}}, look);
    if (range.y > 0) brush.Panel({node.size - Vec2(BarWidth, start.y + length.y), {BarWidth, length.y}}, look);
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("barColor", _barColor);
}

} // namespace Engine

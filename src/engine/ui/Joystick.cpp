/*
 * Turns one finger, or the keys when there is none, into a direction. The finger that goes down
 * first owns the stick until it lifts, and others are ignored. `Update` only moves the handle to
 * what `Direction` reports.
 */
#include "engine/ui/Joystick.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace Engine {

Vec2 Joystick::Direction() const {
    if (!IsRunning()) return {};
    if (_finger) return _deflection;
    const Vec2 keys = Input::KeyDirection();
    // Keys held since `ResetInput` stay without effect until they change.
    if (keys == Vec2(0) || keys == _ignoredKeys || !IsUsable()) return {};
    // The keys stand for a finger, so a window that covers the stick stops them too.
    const SceneObject* topmost = Ui::TopmostAt(ScreenPointOf({}));
    return topmost && topmost->IsUnder(Object()) ? keys : Vec2(0);
}

void Joystick::ResetInput() {
    _deflection = {};
    _ignoredKeys = Input::KeyDirection();
}

Vec2 Joystick::ScreenPointOf(Vec2 direction) const {
    const UiNode node = UiTree::NodeOf(*Object());
    // The reverse of the sum in `OnDrag`, so both must change together.
    return node.frame.Apply(node.size * 0.5f + direction * _travel);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!_finger && IsUsable()) _finger = event.finger;
    // The press itself deflects the stick; for a finger that was not taken this does nothing.
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const UiNode node = UiTree::NodeOf(*Object());
    const Vec2 offset = (node.frame.Undo(event.position) - node.size * 0.5f) / _travel;
    const float length = glm::length(offset);
    // With a travel of 60, a finger 30 units out gives 0.5 and one 90 units out gives 1.
    _deflection = length < _deadZone ? Vec2(0) : offset / std::max(length, 1.0f);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // The old deflection may stay, as it is read only while a finger is held.
    if (_finger == event.finger) _finger.reset();
}

void Joystick::Update() {
    if (Input::KeyDirection() != _ignoredKeys) _ignoredKeys = {};
    if (_handle) _handle->SetAnchoredPosition(Direction() * _travel);
}

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("handle", _handle);
    fields("travel", _travel);
    fields("deadZone", _deadZone);
}

} // namespace Engine

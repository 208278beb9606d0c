/*
 * Holds a number within bounds and shows it by moving the anchors of a fill and a handle. A
 * finger's position becomes a share of the track's width and then a value for SetValue. Both
 * setters go through SetValueSilently, so rounding and clamping happen in one place.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN would pass through the clamp, as its comparisons are false.
    if (std::isnan(value)) value = _min;
    // std::clamp needs an upper bound no lower than the first, hence the max.
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetAnchors(_fill->AnchorMin(), {share, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

UiNode Slider::Track() const {
    return UiTree::NodeOf(_handle ? *_handle->Object()->Parent() : *Object());
}

Vec2 Slider::ScreenPointOf(float value) const {
    const UiNode track = Track();
    return track.frame.Apply(track.size * Vec2(InverseLerp(_min, _max, value), 0.5f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press sets the value before any move: at 50 on a track 200 wide, bounds 0 and 10 give 2.5.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const UiNode track = Track();
    SetValue(Lerp(_min, _max, InverseLerp(0, track.size.x, track.frame.Undo(event.position).x)));
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", _value);
    fields("min", _min);
    fields("max", _max);
    fields("wholeNumbers", _wholeNumbers);
    fields("fill", _fill);
    fields("handle", _handle);
    fields("onValueChanged", OnValueChanged);
}

} // namespace Engine

#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Toggle::OnCreate() {
    if (_mark) _mark->SetActive(_isOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (_mark) _mark->SetActive(isOn);
    if (isOn && _group)
        for (Toggle* other : _group->_members)
            if (other && other != this) other->SetIsOn(false);
    OnValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    if (_isOn && _group)
        OnValueChanged(true);
    else
        SetIsOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn);
    fields("mark", _mark);
    // Joined here, because a toggle on a page that was never shown belongs to its group too.
    if (auto group = fields.Take("group")) {
        Read(*group, _group);
        if (_group) _group->_members.emplace_back(this);
    }
    fields("onValueChanged", OnValueChanged);
}

} // namespace Engine

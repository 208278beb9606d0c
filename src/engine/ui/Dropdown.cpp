/*
 * Keeps the chosen index within the options and the caption in step with it. A tap fills the list
 * with one button per option; a click on one closes the list, which destroys the buttons, and then
 * chooses.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Engine {

void Dropdown::OnEnable() {
    // Brings a loaded value into range and shows it without raising the event.
    SetValueSilently(_value);
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueSilently(0);
    Close();
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    // Compared after clamping: with three options, 9 becomes 2, which is no change if 2 was
    // chosen.
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueSilently(int index) {
    // The lower bound is applied last, so no options give 0 rather than -1.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Close() {
    _list->SetActive(false);
    for (SceneObject* item : _items->Children()) item->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // A tap on an open list would add every option again.
    if (!IsUsable() || _list->IsSwitchedOn()) return;
    for (int index = 0; index < std::ssize(_options); ++index) {
        SceneObject* item = Scene::Instantiate(_item, _items);
        item->SetName(_options[index]);
        item->GetInChildren<Label>()->SetText(_options[index]);
        item->Get<Button>()->OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    _list->SetActive(true);
}

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", _options);
    fields("value", _value);
    fields.Required("caption", _caption);
    fields.Required("list", _list);
    fields.Required("items", _items);
    fields.Required("item", _item);
    fields("onValueChanged", OnValueChanged);
    fields.Operation("Close", this, &Dropdown::Close);
}

} // namespace Engine

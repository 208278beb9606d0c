#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// A choice of one text from a list that a tap unfolds.
class Dropdown : public Control, public ClickHandler {
public:
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first of them, silently.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Raises `OnValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    /// Active while unfolded.
    Ref<SceneObject> _list;
    /// Gets a copy of `_item`, a button with a label, for each option.
    Ref<SceneObject> _items;
    Template _item;
};

} // namespace Engine

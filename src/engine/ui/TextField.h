#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// One line of typed text. A tap starts the editing with everything selected; enter or a touch elsewhere ends it.
class TextField : public Control, public ClickHandler {
public:
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& event) override;
    void Paint(UiBrush& brush, const UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetText(_text); }
    void OnDisable() override { EndEditing(); }
    void Update() override;
    void Type(char typed);
    void EndEditing();

    std::string _text;
    Ref<Label> _label;
    /// In bytes.
    int _maxLength = 32;
    Color _selectionColor = Color::Clear();

    bool _isEditing = false;
    bool _isAllSelected = false;
};

} // namespace Engine

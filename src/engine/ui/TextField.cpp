/*
 * Edits a line of text byte by byte from the typed input and paints a selection or a blinking
 * caret over its label. A click starts the editing; Update passes the bytes to Type. A newline, a
 * touch outside or being disabled leads to EndEditing, which reports the text. SetText keeps the
 * label in step.
 */
#include "engine/ui/TextField.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBrush.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2;

bool ContinuesLetter(char byte) {
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx: the euro sign is E2 82 AC,
    // and the last two match.
    return (byte & 0xC0) == 0x80;
}

void RemoveLastLetter(std::string& text) {
    while (!text.empty() && ContinuesLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void TextField::SetText(std::string text) {
    _text = std::move(text);
    _label->SetText(_text);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    _isEditing = _isAllSelected = true;
    Input::SetTyping(true);
}

void TextField::Update() {
    if (!_isEditing) return;
    // A newline ends the editing midway, and the bytes after it are dropped.
    for (char typed : Input::TypedText())
        if (_isEditing) Type(typed);
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchStage::Began && !UiTree::NodeOf(*Object()).Contains(touch.position)) EndEditing();
}

void TextField::Type(char typed) {
    if (typed == '\n') return EndEditing();
    // The first key after a click replaces the whole selected text; a backspace then leaves it
    // empty.
    std::string text = std::exchange(_isAllSelected, false) ? "" : _text;
    if (typed == '\b')
        RemoveLastLetter(text);
    else if (!ContinuesLetter(typed) || (!text.empty() && text.back() & 0x80))
        text += typed;
    // A letter that does not fit goes whole: with 31 of 32 bytes used, the second byte of a longer
    // one makes 33, and both are removed.
    if (std::ssize(text) > _maxLength) RemoveLastLetter(text);
    SetText(std::move(text));
}

void TextField::EndEditing() {
    // Ending twice reports once.
    if (!std::exchange(_isEditing, false)) return;
    Input::SetTyping(false);
    // A copy, so that a listener may call SetText without changing the argument.
    OnEndEdit(std::string(_text));
}

void TextField::Paint(UiBrush& brush, const UiNode& node) const {
    if (!_isEditing) return;
    const UiNode label = UiTree::NodeOf(*_label->Object());
    Rect text = _label->TextArea(label.size);
    text.min += node.frame.Undo(label.frame.origin);
    if (_isAllSelected && !_text.empty())
        brush.Panel({text.min - CaretWidth, text.size + 2 * CaretWidth}, {.color = _selectionColor});
    else if (std::fmod(Time::Now(), 1.0f) < 0.6f)
        brush.Panel({{text.Max().x, text.min.y}, {CaretWidth, text.size.y}}, {.color = _label->Color()});
}

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", _text);
    fields.Required("label", _label);
    fields("maxLength", _maxLength);
    fields("selectionColor", _selectionColor);
    fields("onEndEdit", OnEndEdit);
}

} // namespace Engine

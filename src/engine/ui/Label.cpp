/*
 * Breaks a text into lines, finds the size at which it fits and paints its letters. `SetIn` does
 * the costly part and keeps the result, in `_measured` for `Fit` and in `_shown` for painting,
 * because the two may ask with different rooms. Blocks are measured in ems and multiplied by the
 * em on use.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/ui/UiBrush.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.3f;
/// Keeps rounding from breaking a line that was measured to fit exactly.
constexpr float Slack = 0.01f;

} // namespace

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // A kept setting is checked against its room alone, so a new text must drop both.
    _measured = _shown = std::nullopt;
}

void Label::SetFont(Engine::Font font) {
    _font = font;
    _measured = _shown = std::nullopt;
}

const Label::Setting& Label::SetIn(Vec2 room, std::optional<Setting>& kept) const {
    if (kept && kept->room == room) return *kept;
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    // A side of zero or less means no limit.
    const Vec2 limit(room.x > 0 ? room.x + Slack : unlimited, room.y > 0 ? room.y + Slack : unlimited);
    const std::vector<RichLetter> letters = ParseRichText(_text);
    // Lines are broken anew for each size, since smaller letters fit more to a line. From 40 it
    // tries 40, 38, 36.1 and so on, and takes the first at or below 12 even if that is still too
    // large.
    for (float em = _size;; em *= ShrinkStep) {
        TextBlock block(letters, _font.Face(), _wrap ? limit.x / em : unlimited);
        const Vec2 size = block.Size(_lineHeight) * em;
        if (!_shrink || em <= _size * SmallestShare || (size.x <= limit.x && size.y <= limit.y))
            return kept.emplace(Setting{room, std::move(block), em});
    }
}

void Label::Fit(Vec2& size) const {
    if (!_fitWidth && !_fitHeight) return;
    // A fitted height asks for unlimited room; a fitted width is limited only by a positive
    // `_maxWidth`.
    const Setting& setting = SetIn({_fitWidth ? _maxWidth : size.x, _fitHeight ? 0 : size.y}, _measured);
    const Vec2 wanted = setting.block.Size(_lineHeight) * setting.em;
    if (_fitWidth) size.x = wanted.x;
    if (_fitHeight) size.y = wanted.y;
}

Rect Label::TextArea(Vec2 room) const {
    const Setting& setting = SetIn(room, _shown);
    const Vec2 size = setting.block.Size(_lineHeight) * setting.em;
    // The alignment shares out the spare room: 0 puts the text at the left or bottom, 1 at the
    // right or top.
    return {(room - size) * _align.at, size};
}

void Label::Paint(UiBrush& brush, const UiNode& node) const {
    if (_text.empty()) return;
    const Setting& setting = SetIn(node.size, _shown);
    FontFace& face = _font.Face();
    const float em = setting.em;
    // Capitals sit in the middle of their em, which is where the eye looks for the middle of a line.
    const float firstBaseline = TextArea(node.size).Max().y - (1 + face.CapitalHeight()) * 0.5f * em;

    auto paintLetters = [&](bool rim) {
        float baseline = firstBaseline;
        for (const TextBlock::Line& line : setting.block.lines) {
            // Each line is aligned by its own width, not by that of the block.
            const float left = (node.size.x - line.width * em) * _align.at.x;
            for (const auto& [letter, x] : line.glyphs) {
                // Made opaque first because the label's alpha is multiplied in next; 0.5 would
                // otherwise end as 0.25.
                Engine::Color color = rim ? _outline.color : letter.color.value_or(_color.WithAlpha(1));
                color.a *= _color.a;
                brush.Glyph(face, letter.code, {left + x * em, baseline}, em, rim ? _outline.width : 0, color);
            }
            baseline -= _lineHeight * em;
        }
    };
    // All rims come before all letters, so no rim covers a neighbouring letter.
    if (_outline.width > 0) paintLetters(true);
    paintLetters(false);
}

void TextOutline::Describe(Fields& fields) {
    fields("color", color);
    fields("width", width);
}

void Label::Describe(Fields& fields) {
    // A template's number, such as a grid's index, is as good as a text.
    if (auto text = fields.Take("text")) _text = text->IsNumber() ? std::to_string(text->AsInt()) : text->AsString();
    fields("font", _font);
    fields("size", _size);
    fields("color", _color);
    fields("outline", _outline);
    fields("align", _align);
    fields("lineHeight", _lineHeight);
    fields("wrap", _wrap);
    fields("shrink", _shrink);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
    fields("maxWidth", _maxWidth);
}

} // namespace Engine

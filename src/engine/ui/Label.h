#pragma once

#include <string>

#include "engine/ui/UiPart.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

namespace Engine {

/// A rim round every letter, of at most an eighth of the text's size.
struct TextOutline {
    Color color = Color::Black();
    float width = 0;

    void Describe(Fields& fields);
};

/// Text with colour tags (text/RichText.h). It shrinks to stay inside its rectangle, or can size the rectangle to
/// itself. Fingers pass through it.
class Label : public UiPart {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    Engine::Font Font() const { return _font; }
    void SetFont(Engine::Font font);
    void SetOutline(const TextOutline& outline) { _outline = outline; }

    /// Where the text lies in a rectangle of that size.
    Rect TextArea(Vec2 room) const;

    void Fit(Vec2& size) const override;
    void Paint(UiBrush& brush, const UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    /// The lines and the em that suit one size of rectangle.
    struct Setting {
        Vec2 room;
        TextBlock block;
        float em = 0;
    };

    /// A room of zero sets no limit that way.
    const Setting& SetIn(Vec2 room, std::optional<Setting>& kept) const;

    std::string _text;
    Engine::Font _font;
    float _size = 24;
    Engine::Color _color;
    TextOutline _outline;
    UiAlign _align;
    float _lineHeight = 1.25f;
    bool _wrap = false;
    bool _shrink = true;
    bool _fitWidth = false;
    bool _fitHeight = false;
    /// The limit of a label that fits its width to the text; 0 for none.
    float _maxWidth = 0;

    mutable std::optional<Setting> _measured, _shown;
};

} // namespace Engine

/*
 * Splits a string into letters that carry the colour in force. ParseRichText keeps a stack of open
 * colours: a recognised tag pushes or pops one, and anything else is decoded as a letter, so an
 * unknown tag appears as written.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

std::optional<Color> ColorOfTag(std::string_view tag) {
    constexpr std::string_view prefix = "color=";
    const bool isLong = tag.starts_with(prefix);
    if (isLong) tag.remove_prefix(prefix.size());
    if (tag.starts_with('#')) return Color::FromHex(tag);
    if (!isLong) return std::nullopt;
    const Value palette = Resources::Data("settings/palette");
    for (const std::string& name : {"text-" + std::string(tag), std::string(tag)})
        if (palette.Has(name)) return palette[name].As<Color>();
    return std::nullopt;
}

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int marks = std::countl_one(lead);
    const size_t length = std::max(marks, 1);
    // A stray or cut-off sequence costs one byte and gives a question mark, so the parser always
    // moves on.
    if (marks == 1 || marks > 4 || length > text.size()) {
        text.remove_prefix(1);
        return '?';
    }
    // Bytes C3 A9 have two marks: 3 from the lead, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> marks);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

} // namespace

std::vector<RichLetter> ParseRichText(std::string_view text) {
    std::vector<RichLetter> letters;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        const std::string_view tag = end == text.npos ? "" : text.substr(1, end - 1);
        if (tag == "/color") {
            // The bottom entry stays, so `back()` is valid even after a surplus closing tag.
            if (open.size() > 1) open.pop_back();
        } else if (auto color = ColorOfTag(tag)) {
            open.push_back(color);
        } else {
            letters.push_back({TakeLetter(text), open.back()});
            continue;
        }
        text.remove_prefix(end + 1);
    }
    return letters;
}

} // namespace Engine

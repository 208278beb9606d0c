#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct RichLetter {
    char32_t code = 0;
    /// None outside every colour tag.
    std::optional<Color> color;
};

/// Decodes UTF-8 with the tags <color=name>, <color=#RRGGBB>, <#RRGGBB> and </color>. A colour lasts until it is
/// closed or the text ends. Names are those of the palette, where "text-red" goes before "red". Anything else in
/// angle brackets is text.
std::vector<RichLetter> ParseRichText(std::string_view text);

} // namespace Engine

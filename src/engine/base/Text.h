#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Empty parts are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// The whole text as a decimal number with an optional sign, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
/// Likewise; infinities and not-a-number do not count.
std::optional<float> ParseFloat(std::string_view text);

} // namespace Engine

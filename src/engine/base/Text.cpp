/*
 * Cuts text into views and parses numbers strictly; the views point into the caller's text, which
 * must outlive them.
 */
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end, so "12px" and an empty text give nothing.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // "a,,b" yields "a", "" and "b"; the rest after the last separator is added below.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

} // namespace Engine

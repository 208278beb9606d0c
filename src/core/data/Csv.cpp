#include "core/data/Csv.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace Statics {
namespace {

constexpr int FIRST_RECORD_LINE = 3;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The four hex digits at that place, or -1.
int HexUnit(std::string_view cell, size_t at) {
    const auto digits = cell.substr(std::min(at, cell.size()), 4);
    if (digits.size() < 4 ||
        !std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return -1;
    int unit = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    return unit;
}

// A cell takes the escapes of a JSON string and nothing else of it: only a bare quote or a backslash that starts
// no escape is wrong. Tabs, other control characters and bytes of any encoding are text like the rest.
std::string Decode(std::string_view cell, int line) {
    constexpr std::string_view SIMPLE = "\\\"/bfnrt", MEANING = "\\\"/\b\f\n\r\t";
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '"') throw TableError(line, fmt::format("a bare quote in '{}'", cell));
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        const auto badEscape = [&] {
            return TableError(line, fmt::format("a bad escape at '{}' in '{}'", cell.substr(i, 6), cell));
        };
        if (i + 1 == cell.size()) throw badEscape();
        if (const auto simple = SIMPLE.find(cell[i + 1]); simple != std::string_view::npos) {
            text += MEANING[simple];
            ++i;
            continue;
        }
        if (cell[i + 1] != 'u') throw badEscape();
        int code = HexUnit(cell, i + 2);
        size_t length = 6;
        if (code >= 0xD800 && code < 0xDC00 && cell.substr(i + 6, 2) == "\\u") {
            const int low = HexUnit(cell, i + 8);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                length = 12;
            }
        }
        // A lone half of a surrogate pair names no character.
        if (code < 0 || (code >= 0xD800 && code < 0xE000)) throw badEscape();
        AppendUtf8(text, static_cast<char32_t>(code));
        i += length - 1;
    }
    return text;
}

} // namespace

TableError::TableError(int line, const std::string& problem)
    : std::runtime_error(fmt::format("line {}: {}", line, problem)) {}

CsvTable CsvTable::Read(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    const auto lines = SplitLines(text);

    CsvTable table;
    for (const auto name : Engine::Split(lines[0], ',')) table.columns.push_back(Decode(name, 1));

    for (int line = 2; line <= static_cast<int>(lines.size()); ++line) {
        // A blank line holds nothing, not even the description of the columns that line 2 gives people.
        if (lines[line - 1].empty()) continue;

        const auto cells = Engine::Split(lines[line - 1], ',');
        if (cells.size() < table.columns.size()) {
            throw TableError(line, fmt::format("{} cells under {} columns", cells.size(), table.columns.size()));
        }
        Row row{line, {}};
        for (size_t i = 0; i < table.columns.size(); ++i) row.cells.push_back(Decode(cells[i], line));
        if (line >= FIRST_RECORD_LINE) table.rows.push_back(std::move(row));
    }
    return table;
}

int CsvTable::Column(std::string_view name) const {
    int index = static_cast<int>(columns.size()) - 1;
    while (index >= 0 && columns[index] != name) --index;
    return index;
}

} // namespace Statics

#include "core/data/Csv.h"

#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Value.h"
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

// The escape that begins the text, read as a JSON string reads it, with the length it takes; none when there is no
// valid one. A \u escape may be the first half of a pair that takes the next one too.
std::optional<std::pair<std::string, size_t>> ReadEscape(std::string_view text) {
    std::vector<size_t> lengths{2};
    if (text.starts_with("\\u")) {
        // The cell may end before either of them does.
        const bool pair = text.size() >= 8 && text.substr(6, 2) == "\\u";
        lengths = pair ? std::vector<size_t>{12, 6} : std::vector<size_t>{6};
    }
    for (const size_t length : lengths) {
        if (length > text.size()) continue;
        const auto value = Engine::Json::parse(fmt::format("\"{}\"", text.substr(0, length)), nullptr, false);
        if (value.is_string()) return std::pair(value.get<std::string>(), length);
    }
    return std::nullopt;
}

// A cell takes the escapes of a JSON string and nothing else of it: only a bare quote or a backslash that starts
// no escape is wrong. Tabs, other control characters and bytes of any encoding are text like the rest.
std::string Decode(std::string_view cell, int line) {
    std::string text;
    for (size_t i = 0; i < cell.size();) {
        if (cell[i] == '"') throw TableError(line, fmt::format("a bare quote in '{}'", cell));
        if (cell[i] != '\\') {
            text += cell[i++];
            continue;
        }
        const auto escape = ReadEscape(cell.substr(i));
        if (!escape) throw TableError(line, fmt::format("a bad escape at '{}' in '{}'", cell.substr(i, 6), cell));
        text += escape->first;
        i += escape->second;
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

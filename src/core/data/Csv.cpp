#include "core/data/Csv.h"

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

// Alone between its quotes, a cell is either one string or an error: it cannot reach into its neighbours.
std::string Decode(std::string_view cell, int line) {
    const auto value = Engine::Json::parse(fmt::format("\"{}\"", cell), nullptr, false);
    if (!value.is_string()) throw TableError(line, fmt::format("a bare quote or a bad escape in '{}'", cell));
    return value.get<std::string>();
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
        const bool isRecord = line >= FIRST_RECORD_LINE;
        const bool isLast = line == static_cast<int>(lines.size());
        if (lines[line - 1].empty() && (isRecord || isLast)) continue;

        const auto cells = Engine::Split(lines[line - 1], ',');
        if (cells.size() < table.columns.size()) {
            throw TableError(line, fmt::format("{} cells under {} columns", cells.size(), table.columns.size()));
        }
        Row row{line, {}};
        for (size_t i = 0; i < table.columns.size(); ++i) row.cells.push_back(Decode(cells[i], line));
        if (isRecord) table.rows.push_back(std::move(row));
    }
    return table;
}

int CsvTable::Column(std::string_view name) const {
    int index = static_cast<int>(columns.size()) - 1;
    while (index >= 0 && columns[index] != name) --index;
    return index;
}

} // namespace Statics

/*
 * Converts one cell into a field, with the overload picked by the field's type. All three go
 * through Convert, which finds the column, runs the converter and assigns only a value that was
 * really produced.
 */
#include "core/data/RowReader.h"

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace Statics {

template <class T, class Converter>
void RowReader::Convert(std::string_view column, T& field, Converter convert) const {
    const int index = _table.Column(column);
    if (index < 0) return;
    // In range, since CsvTable::Read gives every row exactly one cell per column.
    const std::string& cell = _row.cells[index];
    const std::optional<T> value = convert(cell);
    if (!value) throw TableError(_row.line, fmt::format("'{}' is not a number that fits {}", cell, column));
    field = *value;
}

void RowReader::operator()(std::string_view column, int& field) const {
    Convert(column, field, [](const std::string& cell) { return Engine::ParseInt(Engine::Trim(cell)); });
}

void RowReader::operator()(std::string_view column, float& field) const {
    Convert(column, field, [](const std::string& cell) { return Engine::ParseFloat(Engine::Trim(cell)); });
}

void RowReader::operator()(std::string_view column, std::string& field) const {
    // Text is taken untrimmed and cannot fail, unlike the numbers above.
    Convert(column, field, [](const std::string& cell) { return cell; });
}

} // namespace Statics

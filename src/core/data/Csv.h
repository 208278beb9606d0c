#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Statics {

/// What is wrong with a table, and on which line of its file.
class TableError : public std::runtime_error {
public:
    TableError(int line, const std::string& problem);
};

/// A table's text, split and decoded. Commas cannot be quoted; a cell takes the backslash escapes of a JSON string.
struct CsvTable {
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    /// Throws TableError for a line that is too short and for a cell that cannot be decoded.
    static CsvTable Read(std::string_view text);

    /// The position of the last column of that name, or -1.
    int Column(std::string_view name) const;

    std::vector<std::string> columns;
    /// The records: line 3 and on. Line 2 only describes the columns to people.
    std::vector<Row> rows;
};

} // namespace Statics

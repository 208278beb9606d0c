#pragma once

#include "core/data/Csv.h"

namespace Statics {

/// Fills a record's fields from one row. A field without a column is left alone; a number field whose cell holds
/// no such number throws TableError.
class RowReader {
public:
    RowReader(const CsvTable& table, const CsvTable::Row& row) : _table(table), _row(row) {}

    void operator()(std::string_view column, int& field) const;
    void operator()(std::string_view column, float& field) const;
    void operator()(std::string_view column, std::string& field) const;

private:
    template <class T, class Converter>
    void Convert(std::string_view column, T& field, Converter convert) const;

    const CsvTable& _table;
    const CsvTable::Row& _row;
};

} // namespace Statics

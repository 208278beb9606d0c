/*
 * Turns a table's text into records and files them under id and key. One shared State owns the
 * records for all types, while each type's indexes hold bare pointers to them, so a record has to
 * stay in State for as long as it can be looked up.
 */
#include "core/data/DataBase.h"

#include <map>

#include "core/data/RowReader.h"
#include "engine/base/Static.h"

namespace Statics {

struct DataBase::State {
    std::vector<std::unique_ptr<Data>> records;
    std::map<std::type_index, Index<int>> object_set_by_id;
    std::map<std::type_index, Index<std::string>> object_set_by_key;
};

void DataBase::Parse(std::type_index type, std::string_view csvText, std::unique_ptr<Data> (*makeRecord)()) {
    const CsvTable table = CsvTable::Read(csvText);
    for (const CsvTable::Row& row : table.rows) {
        Data& record = *Engine::Static<State>().records.emplace_back(makeRecord());
        record.ReadColumns(RowReader(table, row));
        // An id below 1 or an empty key is not indexed; among duplicates, the later row takes the
        // entry.
        if (record.id > 0) ById(type)[record.id] = &record;
        if (!record.key.empty()) ByKey(type)[record.key] = &record;
        record.ParseJson();
    }
}

DataBase::Index<int>& DataBase::ById(std::type_index type) {
    return Engine::Static<State>().object_set_by_id[type];
}

DataBase::Index<std::string>& DataBase::ByKey(std::type_index type) {
    return Engine::Static<State>().object_set_by_key[type];
}

} // namespace Statics

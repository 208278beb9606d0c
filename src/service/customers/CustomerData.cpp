/*
 * Converts a waiting customer's record to JSON and back. Reading is strict: one bad field rejects
 * the whole record, so a caller gets a complete customer or nothing.
 */
#include "service/customers/CustomerData.h"

#include <fmt/format.h>

#include "core/save/RecordReader.h"

std::string CustomerData::ToJson() const {
    return fmt::format(R"({{"Type":{},"Menus":[{}],"Id":{},"StoreId":{},"TableId":{},"ChairId":{}}})",
                       static_cast<int>(Type), fmt::join(Menus, ","), Id, StoreId, TableId, ChairId);
}

std::optional<CustomerData> CustomerData::FromJson(const std::string& text) {
    CustomerData record;
    std::vector<int> menus;
    const RecordReader read(text);
    read("Type", record.Type);
    read("Menus", menus);
    read("Id", record.Id);
    read("StoreId", record.StoreId);
    read("TableId", record.TableId);
    read("ChairId", record.ChairId);
    // The length test guards both steps below: the minimum needs a non-empty list, and the copy
    // must fit the fixed array.
    if (!read.IsSound() || menus.size() != record.Menus.size()) return std::nullopt;
    // Such an order could never be served, and the day would never end.
    if (menus[0] != 0 || std::ranges::min(menus) < 0) return std::nullopt;
    std::ranges::copy(menus, record.Menus.begin());
    return record;
}

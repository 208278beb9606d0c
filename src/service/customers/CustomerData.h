#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/common/Enums.h"

/// What is saved of a customer who has paid and is waiting for his food.
struct CustomerData {
    CustomerType Type = CustomerType::None;
    /// The amount of each food, by the number of its type.
    std::array<int, 8> Menus{};
    int Id = -1;
    int StoreId = 0;
    /// Both -1 for take-out.
    int TableId = -1;
    int ChairId = -1;

    std::string ToJson() const;
    /// Nothing for a text that is no such record.
    static std::optional<CustomerData> FromJson(const std::string& text);
};

#pragma once

#include <memory>

#include "core/Types.h"
#include "core/common/Enums.h"

class Customer;

/// How many of each food.
using FoodAmounts = OrderedMap<FoodType, int>;

/// What one customer has asked for. It shares his list of foods and does not copy it.
class Order {
public:
    Order(::Customer* customer, std::shared_ptr<const FoodAmounts> foods);

    void SetId(int id) { _id = id; }
    int Id() const { return _id; }
    const FoodAmounts& Foods() const { return *_foods; }
    /// The foods with an amount above zero, in the order of their type: the burger comes first.
    std::vector<FoodType> SortedFoods() const;
    ::Customer* Customer() const { return _customer; }
    void SetCustomer(::Customer* customer);

    /// In dollars, at today's menu prices.
    float GetTotalPrice() const;
    /// Whether the restaurant holds enough of every food.
    bool IsMatch() const;

private:
    int _id = 0;
    std::shared_ptr<const FoodAmounts> _foods;
    Ref<::Customer> _customer;
};

using OrderPtr = std::shared_ptr<Order>;

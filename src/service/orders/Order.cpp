/*
 * Works out what an order costs and whether the store can fill it, reading the shared food amounts
 * each time.
 */
#include "service/orders/Order.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "kitchen/food/FoodManager.h"
#include "service/customers/Customer.h"

// A null list becomes an empty one, so Foods has something to return.
Order::Order(::Customer* customer, std::shared_ptr<const FoodAmounts> foods)
    : _foods(foods ? std::move(foods) : std::make_shared<FoodAmounts>()), _customer(customer) {}

void Order::SetCustomer(::Customer* customer) {
    _customer = customer;
}

std::vector<FoodType> Order::SortedFoods() const {
    std::vector<FoodType> types;
    for (const auto& [type, amount] : Foods())
        if (amount > 0) types.push_back(type);
    std::ranges::sort(types);
    return types;
}

float Order::GetTotalPrice() const {
    float total = 0;
    for (const auto& [type, amount] : Foods())
        total += FoodManager::Instance()->GetPrice(type) * static_cast<float>(amount);
    return total;
}

// An empty order matches. A food the store has no entry for fails, even at amount 0.
bool Order::IsMatch() const {
    const Store& store = *StoreManager::Instance()->Store();
    return std::ranges::all_of(Foods(), [&](const auto& wanted) {
        const int* held = store.FoodAmountDict.Find(wanted.first);
        return held && *held >= wanted.second;
    });
}

#pragma once

#include "core/game/Singleton.h"
#include "service/orders/Order.h"

/// The order book: what is being ordered at each counter, and what is paid but not yet served.
class OrderManager : public Singleton<OrderManager> {
public:
    /// An order was paid, or restored at start-up.
    Event<OrderPtr> OnReceiveOrder;
    /// The tickets have to be checked again.
    Event<> OnChangeOrders;

    void Init();

    void ReceiveOrder(OrderPtr order, FurnitureType type, int counterId);
    OrderPtr GetOrder(int counterId) const;
    float GetCounterOrderTotalPrice(int counterId) const;
    /// The counter's current order has been paid.
    void OrderComplete(int counterId);
    /// Books an order as paid.
    void SetOrder(OrderPtr order);
    void RemoveReceivedOrder(const OrderPtr& order);
    void CheckMatchOrders() { OnChangeOrders(); }
    void RefundAll();

    int GetOrderCount() const { return static_cast<int>(_receivedOrders.size()); }
    /// Oldest first.
    const std::vector<OrderPtr>& ReceivedOrders() const { return _receivedOrders; }
    /// How many more of this food the paid orders need than the restaurant holds; never below 0.
    int Shortfall(FoodType type) const;

private:
    static constexpr int TYPE_OFFSET = 100;

    OrderedMap<int, OrderPtr> _counterOrders;
    std::vector<OrderPtr> _receivedOrders;
};

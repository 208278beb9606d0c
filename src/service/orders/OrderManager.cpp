/*
 * Keeps the current order of each counter and, apart from it, the paid orders that wait to be
 * served. ReceiveOrder fills the first, OrderComplete passes the entry to the second and announces
 * it, and RemoveReceivedOrder strikes it off. The opening of the day summary refunds what is left
 * and empties both.
 */
#include "service/orders/OrderManager.h"

#include "core/game/GameManager.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "service/day/SummaryManager.h"

void OrderManager::Init() {
    SummaryManager::OnOpenEvent().Add(this, &OrderManager::RefundAll);
}

void OrderManager::ReceiveOrder(OrderPtr order, FurnitureType type, int counterId) {
    // Type value 3 at counter 7 gives 307; ids stay distinct while counter ids are below 100.
    order->SetId(counterId + TYPE_OFFSET * static_cast<int>(type));
    _counterOrders[counterId] = std::move(order);
}

OrderPtr OrderManager::GetOrder(int counterId) const {
    const OrderPtr* order = _counterOrders.Find(counterId);
    return order ? *order : nullptr;
}

float OrderManager::GetCounterOrderTotalPrice(int counterId) const {
    const OrderPtr order = GetOrder(counterId);
    return order ? order->GetTotalPrice() : 0;
}

void OrderManager::OrderComplete(int counterId) {
    // Meant for one call per payment: the counter keeps its entry, and a second call would book it
    // again.
    if (OrderPtr order = GetOrder(counterId)) SetOrder(std::move(order));
}

void OrderManager::SetOrder(OrderPtr order) {
    // Listed first, so listeners already find it among the received orders.
    _receivedOrders.push_back(order);
    OnReceiveOrder(std::move(order));
}

void OrderManager::RemoveReceivedOrder(const OrderPtr& order) {
    std::erase(_receivedOrders, order);
}

int OrderManager::Shortfall(FoodType type) const {
    int needed = 0;
    for (const OrderPtr& order : _receivedOrders)
        if (const int* amount = order->Foods().Find(type)) needed += *amount;
    // Needing 5 and holding 3 gives 2; holding 8 gives 0.
    return std::max(needed - StoreManager::Instance()->Store()->FoodAmountDict[type], 0);
}

void OrderManager::RefundAll() {
    float refund = 0;
    for (const OrderPtr& order : _receivedOrders) refund += order->GetTotalPrice();
    if (!_receivedOrders.empty()) Util::SimpleTM::SimpleToastMessage::Show("Has just refunded all orders!!");
    GameManager::Instance()->SetMoney(-refund);
    SummaryManager::Trigger(SummaryDataType::Revenue, -refund);
    _receivedOrders.clear();
    _counterOrders.Clear();
}

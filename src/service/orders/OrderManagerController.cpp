/*
 * Shows paid orders as tickets in a limited number of slots. _orderList holds the orders not yet
 * served, in order of arrival; _usingOrderList holds the shown tickets, where the index is the
 * slot; _freeOrderList holds the spare views. When a ticket is completed the rest move up, and
 * then waiting orders fill the free slots. The opening of the day summary clears the orders and
 * the shown tickets.
 */
#include "service/orders/OrderManagerController.h"

#include "core/common/StringConstant.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "service/day/SummaryManager.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderView.h"

void OrderManagerController::Describe(Fields& fields) {
    fields("_visibleViewCapacity", _visibleViewCapacity);
    fields("_animationDuration", _animationDuration);
}

void OrderManagerController::Init() {
    // Twice the slots: a served ticket is still sliding out while the next one slides in.
    for (int i = 0; i < 2 * _visibleViewCapacity; ++i) {
        auto* view =
            ObjectPoolManager::Instance()->Get<OrderView>(StringConstant::ObjectPoolKeys::ORDER_VIEW, Object());
        if (!view) break;
        view->SetOrderManagerController(this);
        _orderViews.emplace_back(view);
    }
    _freeOrderList = _orderViews;

    if (OrderManager* orders = OrderManager::Instance()) {
        orders->OnReceiveOrder.Add(this, &OrderManagerController::InstantiateOrderUI);
        orders->OnReceiveOrder.Add(this, &OrderManagerController::AddOrder);
        orders->OnChangeOrders.Add(this, &OrderManagerController::CheckMatchOrder);
    }
    SummaryManager::OnOpenEvent().Add(this, &OrderManagerController::InitOrderViews);
}

OrderPtr OrderManagerController::OldestWithoutTicket() const {
    for (const OrderPtr& order : _orderList)
        if (std::ranges::none_of(_usingOrderList, [&](OrderView* view) { return view->Order() == order; }))
            return order;
    return nullptr;
}

void OrderManagerController::InstantiateOrderUI(OrderPtr order) {
    // An order that already waits goes first; the new one then waits in _orderList for a later
    // slot. FillFreeSlots passes null and so gets the oldest waiting order or nothing.
    if (OrderPtr older = OldestWithoutTicket()) order = std::move(older);
    if (!order || ShownCount() >= _visibleViewCapacity || _freeOrderList.empty()) return;

    OrderView* view = _freeOrderList.front();
    _freeOrderList.erase(_freeOrderList.begin());
    _usingOrderList.emplace_back(view);
    view->Object()->SetIndexInParent(0);
    // The view is on the list already, so the third ticket gets slot 2.
    view->Appear(ShownCount() - 1, true, std::move(order));
    CheckMatchOrder();
}

void OrderManagerController::AddOrder(OrderPtr order) {
    _orderList.push_back(std::move(order));
}

void OrderManagerController::FillFreeSlots() {
    for (int slot = ShownCount(); slot < _visibleViewCapacity; ++slot) InstantiateOrderUI(nullptr);
}

void OrderManagerController::CheckMatchOrder() {
    for (OrderView* view : _orderViews) view->RefreshHighlight();
}

void OrderManagerController::CompleteOrder(OrderView* orderView) {
    const auto shown = std::ranges::find(_usingOrderList, orderView, &Ref<OrderView>::Get);
    // A second call for the same ticket ends here, as it is no longer shown.
    if (shown == _usingOrderList.end() || std::erase(_orderList, orderView->Order()) == 0) return;
    _usingOrderList.erase(shown);
    // Goes to the back while new tickets are taken from the front, so the view that is sliding out
    // is reused last.
    _freeOrderList.emplace_back(orderView);

    orderView->DisappearSequence();
    RefreshOrderUI();
    if (_orderList.empty()) CallEndEvent();
}

void OrderManagerController::RefreshOrderUI() {
    const Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (int slot = 0; slot < ShownCount(); ++slot) {
        // Runs later, when tickets may have been completed, so the slot is checked again.
        sequence.AppendCall({this, [this, slot] {
                                 if (slot < ShownCount()) _usingOrderList[slot]->Appear(slot, false, nullptr);
                             }});
        // Three tickets move at 0, 1 and 2 durations, and the free slots fill at 3.
        sequence.AppendPause(_animationDuration);
    }
    sequence.AppendCall({this, &OrderManagerController::FillFreeSlots});
    CheckMatchOrder();
}

void OrderManagerController::InitOrderViews() {
    for (OrderView* view : _usingOrderList) {
        view->Init();
        _freeOrderList.emplace_back(view);
    }
    // A slide still under way then finds neither tickets nor waiting orders and changes nothing.
    _orderList.clear();
    _usingOrderList.clear();
}

OrderView* OrderManagerController::GetEnabledOrderView() const {
    for (OrderView* view : _usingOrderList)
        if (view->IsEnabled()) return view;
    return nullptr;
}

#pragma once

#include "core/game/Singleton.h"
#include "service/orders/Order.h"

class OrderView;

/// The strip of tickets on the HUD. It shows the oldest paid orders; the others wait for a slot.
class OrderManagerController : public Singleton<OrderManagerController> {
public:
    /// The last waiting order has been served.
    Event<> CallEndEvent;

    void Describe(Fields& fields) override;
    void Init();

    /// Gives a free slot to the oldest order without a ticket, counting `order` as the newest.
    void InstantiateOrderUI(OrderPtr order);
    void AddOrder(OrderPtr order);
    void CheckMatchOrder();
    void CompleteOrder(OrderView* orderView);
    /// Slides the tickets together, one after another, and then fills the free slots.
    void RefreshOrderUI();
    void InitOrderViews();

    /// The leftmost ticket that can be served now.
    OrderView* GetEnabledOrderView() const;
    /// From the left.
    const std::vector<Ref<OrderView>>& ShownViews() const { return _usingOrderList; }
    int VisibleViewCapacity() const { return _visibleViewCapacity; }

private:
    int ShownCount() const { return static_cast<int>(_usingOrderList.size()); }
    OrderPtr OldestWithoutTicket() const;
    void FillFreeSlots();

    std::vector<Ref<OrderView>> _orderViews;
    int _visibleViewCapacity = 4;
    float _animationDuration = 0.5f;
    std::vector<Ref<OrderView>> _freeOrderList;
    std::vector<Ref<OrderView>> _usingOrderList;
    std::vector<OrderPtr> _orderList;
};

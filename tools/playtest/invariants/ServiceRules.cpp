/*
 * Checks that orders, tickets, trays and queues agree on who is being served. The live customers
 * are the measure: orders and desk trays are matched by counting the customers who refer to them,
 * which finds both a lost owner and a double one. Tickets are matched to the orders by position.
 * The rules only read, and keep nothing between two looks.
 */
#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "kitchen/trays/Tray.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Restaurant.h"
#include "service/checkout/Counter.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"

namespace Playtest::Rules {
namespace {

template <class Test>
auto CountCustomers(Test test) {
    return std::ranges::count_if(CustomerManager::Instance()->Customers(), test);
}

} // namespace

void PaidOrdersHaveTheirCustomersAndTickets(Invariants& invariants) {
    const auto& orders = OrderManager::Instance()->ReceivedOrders();
    const OrderManagerController& strip = *OrderManagerController::Instance();
    const auto& tickets = strip.ShownViews();

    for (const OrderPtr& order : orders) {
        // Goes from the customers to the order, so 0 means that the owner has left and 2 that the
        // order was given twice. The saved customer is looked up only when there is exactly one.
        const auto owners = CountCustomers([&](const Customer* customer) { return customer->Order() == order; });
        if (owners != 1)
            invariants.Broken(fmt::format("a paid order has {} live customers", owners));
        else if (!Engine::Settings::HasKey(fmt::format("Customer_{}", order->Customer()->Id)))
            invariants.Broken("a customer who has paid is not saved");
    }
    // Ticket n must show order n. With 3 tickets and 2 orders, slot 2 fails on the size test,
    // which must come before `orders[slot]` is read. The light is judged only for a ticket that
    // shows the right order. Too few tickets are tolerated for a while: with room for 4 and 6
    // orders there should be 4, with 2 orders only 2.
    for (size_t slot = 0; slot < tickets.size(); ++slot) {
        if (slot >= orders.size() || tickets[slot]->Order() != orders[slot])
            invariants.Broken("the tickets are not the oldest paid orders, one each");
        else if (tickets[slot]->IsEnabled() != orders[slot]->IsMatch())
            invariants.BrokenIfItLasts("a ticket's light does not tell whether its order can be served");
    }
    // The count in the sentence starts the wait again whenever another ticket is served.
    if (std::ssize(tickets) < std::min<ptrdiff_t>(strip.VisibleViewCapacity(), std::ssize(orders)))
        invariants.BrokenIfItLasts(fmt::format("a ticket slot is free while {} orders wait", orders.size()));
}

void DeskTraysAreGivenOnce(Invariants& invariants) {
    for (const PickupDesk* desk : Standing<PickupDesk>(FurnitureType::PickupDesk)) {
        for (const Tray* tray : desk->Trays()) {
            // A customer's tray lies on a desk tray, its parent. Customers without a tray are
            // passed over before that parent is asked for.
            const auto holders = CountCustomers(
                [&](const Customer* customer) { return customer->Tray() && customer->Tray()->ParentTray() == tray; });
            // An empty desk tray must have no holder and a filled one exactly one, so both a tray
            // left behind and one given to two customers are found.
            if (holders != (tray->IsEmpty() ? 0 : 1))
                invariants.Broken(fmt::format("a {} desk tray is held for {} customers",
                                              tray->IsEmpty() ? "free" : "locked", holders));
        }
    }
}

void QueuesHoldLiveCustomers(Invariants& invariants) {
    // Waiting is fine at any place in the queue, but only the counter's first customer may be
    // ordering.
    for (const Counter* counter : Standing<Counter>(FurnitureType::Counter))
        for (const Customer* queued : counter->Queue())
            if (!queued->Object()->IsActive() || (queued->IsOrdering() && queued != counter->FirstCustomer()))
                invariants.Broken("a queue holds a customer who has gone, or who orders out of turn");
}

} // namespace Playtest::Rules

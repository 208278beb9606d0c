/*
 * Registers what serving customers needs, from opening the store through ordering and payment to
 * trays, tables, staff and doors. Two registries are filled here: components go in under their
 * class name, and the behaviours of animator states go in under a name with a dot in it. Data that
 * names a component and a graph that names a state therefore look in different places. Both kinds
 * are added by the same call.
 */
#include "app/types/GameTypes.h"
#include "kitchen/trays/ConstraintRotation.h"
#include "kitchen/trays/CounterTray.h"
#include "kitchen/trays/Tray.h"
#include "kitchen/trays/TrayInteract.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Cash.h"
#include "service/checkout/CashInteract.h"
#include "service/checkout/Counter.h"
#include "service/checkout/CounterInteract.h"
#include "service/checkout/CreditCard.h"
#include "service/checkout/CreditCardInteract.h"
#include "service/checkout/Currency.h"
#include "service/checkout/CurrencySelector.h"
#include "service/checkout/PosMachineController.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerAnimator.h"
#include "service/customers/CustomerManager.h"
#include "service/customers/CustomerStates.h"
#include "service/customers/Emoji.h"
#include "service/customers/Footwork.h"
#include "service/customers/OrderBalloon.h"
#include "service/customers/Wardrobe.h"
#include "service/day/StoreOpenCloseHandler.h"
#include "service/day/SummaryView.h"
#include "service/day/TimeFlowManager.h"
#include "service/dining/PickupDesk.h"
#include "service/dining/PickupDeskInteract.h"
#include "service/dining/Table.h"
#include "service/doors/Door.h"
#include "service/doors/DoorController.h"
#include "service/orders/OrderManager.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"
#include "service/routing/EntryExitZone.h"
#include "service/routing/FoodWaitZone.h"
#include "service/staff/Casher.h"
#include "service/staff/CasherAnimator.h"
#include "service/staff/CasherStates.h"
#include "service/staff/StaffManager.h"

/// An animator graph names the behaviour as "CustomerState.Idle".
#define ADD_STATE(Machine, Name) Engine::StateBehaviours::Add<Game::FSM::Machine::Name>(#Machine "." #Name)

void AddServiceTypes() {
    ADD_TYPE(StoreOpenCloseHandler);
    ADD_TYPE(SummaryView);
    ADD_TYPE(TimeFlowManager);

    ADD_TYPE(EntryExitZone);
    ADD_TYPE(FoodWaitZone);

    ADD_TYPE(Customer);
    ADD_TYPE(CustomerAnimator);
    ADD_TYPE(CustomerManager);
    ADD_TYPE(Emoji);
    ADD_TYPE(OrderBalloon);

    ADD_TYPE(Calculator);
    ADD_TYPE(Cash);
    ADD_TYPE(CashInteract);
    ADD_TYPE(Counter);
    ADD_TYPE(CounterInteract);
    ADD_TYPE(CreditCard);
    ADD_TYPE(CreditCardInteract);
    ADD_TYPE(Currency);
    ADD_TYPE(CurrencySelector);
    ADD_TYPE(PosMachineController);

    ADD_TYPE(OrderManager);
    ADD_TYPE(OrderManagerController);
    ADD_TYPE(OrderView);

    ADD_TYPE(ConstraintRotation);
    ADD_TYPE(CounterTray);
    ADD_TYPE(Tray);
    ADD_TYPE(TrayInteract);

    ADD_TYPE(PickupDesk);
    ADD_TYPE(PickupDeskInteract);
    ADD_TYPE(Table);

    ADD_TYPE(Casher);
    ADD_TYPE(CasherAnimator);
    ADD_TYPE(StaffManager);

    // The macro joins its two arguments around a dot, so this line adds the class
    // Game::FSM::CustomerState::Idle under the text "CustomerState.Idle". The Game::FSM part is
    // not in the text. Renaming a state class or its machine changes the text, and the animator
    // graphs must follow.
    ADD_STATE(CustomerState, Idle);
    ADD_STATE(CustomerState, Move);
    ADD_STATE(CustomerState, WaitInQueue);
    ADD_STATE(CustomerState, WaitForFood);
    // Ordering and Order are two separate states with separate names; neither stands in for the
    // other.
    ADD_STATE(CustomerState, Ordering);
    ADD_STATE(CustomerState, Order);
    ADD_STATE(CustomerState, Leave);
    ADD_STATE(CustomerState, PickUp);
    ADD_STATE(CustomerState, Sit);
    ADD_STATE(CustomerState, Eat);
    ADD_STATE(CustomerState, Dispose);
    // The customer has an Idle too. The machine's name in front keeps the two apart, as
    // "CasherState.Idle" and "CustomerState.Idle".
    ADD_STATE(CasherState, Idle);
    ADD_STATE(CasherState, HandleOrder);
    // These are components again and take ADD_TYPE; ADD_STATE would look for them inside
    // Game::FSM.
    ADD_TYPE(Footwork);
    ADD_TYPE(Wardrobe);
    ADD_TYPE(Door);
    ADD_TYPE(DoorController);
}

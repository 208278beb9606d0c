#pragma once

#include "core/save/ISaveable.h"
#include "engine/nav/Navigation.h"
#include "service/customers/CustomerData.h"
#include "service/customers/CustomerEnums.h"
#include "service/orders/Order.h"

namespace Engine {
class NavAgent;
}
class CurrencySelector;
class CustomerAnimator;
class Emoji;
class OrderBalloon;
class Tray;

/// One guest. He decides whether to stay, what to order, how to pay and where to eat; for everything that involves
/// the restaurant he raises a request, which the store answers with a walk order. His states (CustomerStates.h)
/// carry the walk out and call him back when he arrives.
class Customer : public Component, public ISaveable {
public:
    static constexpr float MOVE_SPEED = 1.7f;

    Event<Customer*> EnterEvent, ExitRequestEvent, PlaceOrderEvent, QueueUpEvent, FoodZoneRequestEvent, PickUpEvent,
        GoToTableEvent, GoToOwnTableEvent, EatAtTableEvent, EndEatAtTableEvent, ExitTableEvent, GoToTrashCanEvent,
        ExitTrashCanEvent;

    /// The id of his saved record.
    int Id = -1;
    /// Written only by his states.
    ECustomerStateType State = ECustomerStateType::Idle;
    Vec3 TargetPosition, TargetLookPosition;
    EDestinationType DestinationType = EDestinationType::Home;
    /// What he has been assigned; -1 is none. `TableId` is the table's key among all tables.
    int StoreId = -1, EntryIndex = -1, CounterId = -1, PickUpDeskId = -1, TableId = -1, ChairId = -1, TrashCanId = -1;
    bool HaveFood = false;
    bool HaveTrash = false;
    /// The cash he holds out, in dollars.
    float ShowMoneyAmount = 0;
    int SpawnNumber = 0;

    void Describe(Fields& fields) override;

    CustomerType Type() const { return _type; }
    bool IsTable() const { return TableId >= 0; }
    /// From the call to the pickup desk until the tray is in his hand.
    bool IsFetchingFood() const { return PickUpDeskId >= 0 && !HaveFood; }
    /// He is thinking at the order point, or holding out his money there.
    bool IsOrdering() const { return State == ECustomerStateType::Ordering || State == ECustomerStateType::Order; }
    SceneObject* ThisTransform() const { return Object(); }
    Engine::NavAgent* Agent() const { return _agent; }
    const OrderPtr& Order() const { return _order; }
    ::CurrencySelector* CurrencySelector() const { return _currencySelector; }
    ::Tray* Tray() const { return _tray; }
    void SetTray(::Tray* tray);

    // The visit, in its order.
    void Spawn(Action<Customer*> releaseAction, int storeId, int spawnNumber, bool isTutorialCustomer);
    void Enter(Vec3 position, int entryIndex);
    void DetermineCustomerAction();
    void Ordering();
    void PlaceOrder();
    void CompleteCounter(bool isSuccess);
    void RequestFoodZone();
    void CallFromPickUpDesk(int deskId, Vec3 target, Vec3 lookTarget);
    void RequestPickUp() { PickUpEvent(this); }
    void PickUpFood();
    void RequestGoToOwnTable() { GoToOwnTableEvent(this); }
    void Eat();
    void EndEat();
    void BringTray(::Tray* tray);
    void ReleaseTray();
    void RequestExit();
    void RequestLeave() { _releaseAction(this); }

    // Saving
    void Save() override;
    void SaveAll() override {}
    const ::CustomerData& CustomerData();
    /// Puts him back where he was waiting, with his paid order.
    void SetCustomerData(const ::CustomerData& record);

    // Walking
    /// The length of his way there, or the largest float if there is none.
    float CalculatePathDistance(Vec3 target);
    void WalkTo(Vec3 position, Vec3 lookPosition, EDestinationType destination);
    void ChangeSitViaMove(Vec3 position, Vec3 lookPosition);
    void ChangeFoodWaitViaMove(Vec3 position);
    void ChangeLeaveViaMove(Vec3 exitPosition);
    void ChangeDisposeViaMove(Vec3 position, Vec3 lookPosition);
    void TurnToLookTarget();
    /// Grows with every walk order, so that a second order to the same place can be told from the first.
    int WalkOrderCount() const { return _walkOrderCount; }

    // The triggers of his state machine.
    void ChangeMove();
    void ChangeLeave();
    void ChangeInQueue();
    void ChangeFoodWait();
    void ChangeOrdering();
    void ChangeOrder();
    void ChangePickUp();
    void ChangeSit();
    void ChangeEat();
    void ChangeDispose();
    void ResetMove();
    void ResetLeave();
    void ResetInQueue();
    void ResetFoodWait();
    void ResetOrdering();
    void ResetOrder();
    void ResetPickUp();
    void ResetSit();
    /// Also gives the eaten foods back to their pools.
    void ResetEat();
    void ResetDispose();
    void ResetTrigger();

private:
    static constexpr float PROBABILITY_TAKEOUT = 50;
    static constexpr float SHOW_CASH_PERCENT = 50;
    static constexpr float MAX_EXTRA_MONEY_PERCENT = 0.5f;

    static float GetRandomPayment(float base, float maxExtra);

    bool IsOutsideStore() const;
    void QueueUp();
    void ShowMeTheMoney(float total);
    /// True for cash.
    bool SelectChashOrCard() const;
    void SelectTakeOutOrTable();
    void RequestGoToTable() { GoToTableEvent(this); }
    void RequestGoToTrashCan();
    void PutAwayProps();
    Routine BringTrayRoutine(Ref<::Tray> tray, Action<> completion);
    void SetCarryingPose();
    void Animate(void (CustomerAnimator::*operation)());

    ::CustomerData _customerData;
    CustomerType _type = CustomerType::None;
    Ref<SceneObject> _handTransform;
    Ref<Engine::NavAgent> _agent;
    /// Reused by every question about a distance.
    Engine::NavPath _path;
    Ref<CustomerAnimator> _animator;
    Ref<Emoji> _emoji;
    std::shared_ptr<FoodAmounts> _menus = std::make_shared<FoodAmounts>();
    OrderPtr _order;
    Ref<::Tray> _tray;
    Vec3 _offsetPositionTray, _offsetAnglesTray;
    Ref<OrderBalloon> _orderBalloon;
    Ref<::CurrencySelector> _currencySelector;
    Action<Customer*> _releaseAction;
    int _walkOrderCount = 0;
    bool _isTutorialCustomer = false;
    bool _isInit = false;
};

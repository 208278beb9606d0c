// The counter and its queue. Taking a payment is in CounterCheckout.cpp.

#include "service/checkout/Counter.h"

#include "core/data/Records.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/RandomPositionGenerator.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"
#include "service/checkout/PosMachineController.h"
#include "service/customers/Customer.h"
#include "service/day/SummaryManager.h"
#include "service/staff/Casher.h"

using Util::SimpleTM::SimpleToastMessage;

void Counter::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_targetPoint", _targetPoint);
    fields.Required("_targetChangePoint", _targetChangePoint);
    fields.Required("_posMachinController", _posMachinController);
    fields("QUEUE_GAP", QUEUE_GAP);
    fields("LOOK_TARGET_POSITION_OFFSET", LOOK_TARGET_POSITION_OFFSET);
}

void Counter::Init() {
    Furniture::Init();
    // A capacity of 0 makes `IsQueueFull` true from the start, so nobody can line up.
    _maxQueueSize = Data ? Data->capacity : 0;
    // The places in the queue are derived from the counter's position, so they are worked out
    // again once it is placed.
    OnPlace.Add(this, &Counter::RefreshQueuePosition);
}

void Counter::OnEnable() {
    Furniture::OnEnable();
    SummaryManager::OnOpenEvent().Add(this, &Counter::InitProps);
}

void Counter::OnDisable() {
    Furniture::OnDisable();
    SummaryManager::OnOpenEvent().Remove(this, &Counter::InitProps);
}

void Counter::OnPointerUp() {
    Furniture::OnPointerUp();
    Enter();
}

void Counter::Enable() {
    Furniture::Enable();
    if (Player::Current()->PlayerInteract()->IsInteracting()) SimpleToastMessage::Display("Tap to checkout.");
}

void Counter::Disable() {
    Furniture::Disable();
    SimpleToastMessage::Hide();
}

Vec3 Counter::OrderPoint() const {
    return (_targetPoint ? _targetPoint.Get() : Object())->Position();
}

std::vector<Vec3> Counter::Targets() const {
    return {OrderPoint()};
}

Customer* Counter::FirstCustomer() const {
    return _customerList.empty() ? nullptr : _customerList.front().Get();
}

// Inserts the customer by the length of his path instead of by arrival. When the queue is full he
// is left untouched, without a `CounterId` or a destination.
void Counter::Enqueue(Customer* customer) {
    if (!customer || IsQueueFull()) return;
    const float distance = customer->CalculatePathDistance(OrderPoint());
    // Nobody gets ahead of the one who is being served, however near he is.
    const auto place = std::ranges::find_if(_customerList, [&](Customer* queued) {
        // With an ordering customer in front and others at 4 and 7, a newcomer at 5 lands at index
        // 2. At equal distance he goes behind.
        return !queued->IsOrdering() && queued->CalculatePathDistance(OrderPoint()) > distance;
    });
    _customerList.emplace(place, customer);
    customer->CounterId = Id();

    for (int index = 0; index < GetCustomerCount(); ++index) {
        const Customer& queued = *_customerList[index];
        // The front customer is left alone only once he is ordering, the others once they wait in
        // the queue. The rest get the destination for their present index.
        const bool staysPut = index == 0 ? queued.IsOrdering() : queued.State == ECustomerStateType::WaitInQueue;
        if (!staysPut) SendToPlace(index);
    }
}

// Unlike `Enqueue`, this sends everybody, waiting or ordering, because a moved counter or a
// departed customer shifts all the places.
void Counter::RefreshQueuePosition() {
    for (int index = 0; index < GetCustomerCount(); ++index) SendToPlace(index);
}

void Counter::SendToPlace(int index) {
    // With a gap of 1, index 2 stands two units behind the order point. Only index 0 walks there
    // in order to order.
    _customerList[index]->WalkTo(OrderPoint() + Engine::Axis::Back * (QUEUE_GAP * static_cast<float>(index)),
                                 Object()->Position() + LOOK_TARGET_POSITION_OFFSET,
                                 index == 0 ? EDestinationType::CounterOrder : EDestinationType::CounterQueue);
}

void Counter::SetUpStaff(Casher* casher) {
    if (!casher) return;
    _casher = casher;
    ExistPersonType = EExistPersonType::Casher;
    casher->CounterId = Id();
    // `TakeOrder` notifies only a casher who is already set. If the front customer is holding out
    // his payment by now, the new casher has to be told here.
    if (GetFirstCustomerCurrency()) casher->ChangeHandleOrder();
}

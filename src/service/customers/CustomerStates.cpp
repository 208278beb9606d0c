/*
 * Runs a customer's behaviour from his animator graph. Entering a state records it on the customer
 * and re-arms the once-only guard and the clock before the state's own step runs. Updates poll the
 * customer and ask for what comes next; the Change calls only set animator triggers, so a state
 * can be updated again before it is left, and the guard stops repeats.
 */
#include "service/customers/CustomerStates.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Time.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerAnimator.h"

namespace Game::FSM::CustomerState {

using Kind = ECustomerStateType;

Idle::Idle() : BaseState(Kind::Idle, nullptr) {}
Move::Move() : BaseState(Kind::Move, &Customer::ResetMove) {}
WaitInQueue::WaitInQueue() : BaseState(Kind::WaitInQueue, &Customer::ResetInQueue) {}
WaitForFood::WaitForFood() : BaseState(Kind::WaitForFood, &Customer::ResetFoodWait) {}
Ordering::Ordering() : BaseState(Kind::Ordering, &Customer::ResetOrdering) {}
Order::Order() : BaseState(Kind::Order, &Customer::ResetOrder) {}
Leave::Leave() : BaseState(Kind::Leave, &Customer::ResetLeave) {}
PickUp::PickUp() : BaseState(Kind::PickUp, &Customer::ResetPickUp) {}
Sit::Sit() : BaseState(Kind::Sit, &Customer::ResetSit) {}
Eat::Eat() : BaseState(Kind::Eat, &Customer::ResetEat) {}
Dispose::Dispose() : BaseState(Kind::Dispose, &Customer::ResetDispose) {}

// State is written before Enter runs, so whatever Enter calls on the customer already finds the
// new state. The guard and the clock are cleared here because the same object serves later visits
// too.
void BaseState::OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) {
    if (!_customer) _customer = animator.Get<CustomerAnimator>()->Customer();
    _customer->State = _stateType;
    _isOnce = false;
    _time = 0;
    Enter(*_customer);
}

void BaseState::OnExit(Engine::Animator&, const Engine::StateInfo&, int) {
    Exit(*_customer);
    if (_reset) (*_customer.*_reset)();
}

// The exchange runs only when the condition holds, so a false condition does not use up the one
// chance.
bool BaseState::Once(bool condition) {
    return condition && !std::exchange(_isOnce, true);
}

// The time is tested before this frame is added. With 2 seconds and frames of 0.5, four calls
// bring the clock to 2 and the fifth returns true.
bool BaseState::OnceAfter(float seconds) {
    const bool isDue = Once(_time >= seconds);
    _time += Engine::Time::Delta();
    return isDue;
}

void Idle::Enter(Customer& customer) {
    customer.DetermineCustomerAction();
}

namespace {

bool CanWalk(const Engine::NavAgent* agent) {
    return agent && agent->Object()->IsActive() && agent->IsOnMesh();
}

void Go(Engine::NavAgent* agent, Vec3 destination) {
    if (CanWalk(agent)) agent->SetDestination(destination);
}

bool HasReachedDestination(const Engine::NavAgent* agent) {
    return CanWalk(agent) && !agent->IsPathPending() && agent->DistanceLeft() <= agent->StoppingDistance();
}

} // namespace

// Clearing the guard gives the new order an arrival of its own, even if the previous one was
// already reported.
void Move::SetTarget(const Customer& customer) {
    _targetPosition = customer.TargetPosition;
    _destinationType = customer.DestinationType;
    _walkOrder = customer.WalkOrderCount();
    _isOnce = false;
    Go(customer.Agent(), _targetPosition);
}

// The count catches a repeated order to the same spot, which position and type cannot show; those
// two catch fields changed without ChangeMove.
bool Move::HasNewWalkOrder(const Customer& customer) const {
    return _walkOrder != customer.WalkOrderCount() || _destinationType != customer.DestinationType ||
           glm::distance(_targetPosition, customer.TargetPosition) >= 1e-5f;
}

void Move::Update(Customer& customer) {
    // The new order is asked about first: someone called just as he arrives still has to go.
    if (HasNewWalkOrder(customer))
        SetTarget(customer);
    else if (Once(HasReachedDestination(customer.Agent())))
        Arrive(customer);
}

void Move::Arrive(Customer& customer) const {
    switch (_destinationType) {
        case EDestinationType::Home:
            return customer.ChangeLeave();
        case EDestinationType::CounterOrder:
            return customer.ChangeOrdering();
        case EDestinationType::CounterQueue:
            return customer.ChangeInQueue();
        case EDestinationType::Table:
            return customer.ChangeSit();
        case EDestinationType::Trash:
            return customer.ChangeDispose();
        case EDestinationType::FoodPickUpDesk:
            return customer.ChangePickUp();
        case EDestinationType::FoodWaitZone:
            return customer.ChangeFoodWait();
        // No trigger goes with this destination, so arriving leaves him in Move.
        case EDestinationType::FoodWaitTable:
            return;
    }
}

void Move::Exit(Customer& customer) {
    customer.TurnToLookTarget();
}

void Ordering::Enter(Customer& customer) {
    customer.Ordering();
}

void Ordering::Update(Customer& customer) {
    if (OnceAfter(ORDERING_TIME)) customer.ChangeOrder();
}

void Order::Enter(Customer& customer) {
    customer.PlaceOrder();
}

void Leave::Enter(Customer& customer) {
    customer.RequestLeave();
}

void PickUp::Enter(Customer& customer) {
    customer.RequestPickUp();
}

// He may get here before he has his food, so it is polled each frame.
void PickUp::Update(Customer& customer) {
    if (Once(customer.HaveFood)) customer.IsTable() ? customer.RequestGoToOwnTable() : customer.RequestExit();
}

// Asked only on entry: without food he simply stays seated.
void Sit::Enter(Customer& customer) {
    if (customer.HaveFood) customer.ChangeEat();
}

void Eat::Enter(Customer& customer) {
    customer.Eat();
}

void Eat::Update(Customer& customer) {
    if (OnceAfter(EAT_FOOD_TIME)) customer.EndEat();
}

void Dispose::Enter(Customer& customer) {
    customer.ReleaseTray();
    // Lets the first Update ask for the exit.
    customer.HaveTrash = false;
}

void Dispose::Update(Customer& customer) {
    if (Once(!customer.HaveTrash)) customer.RequestExit();
}

} // namespace Game::FSM::CustomerState

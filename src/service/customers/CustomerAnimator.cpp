/*
 * Turns calls from the customer's side into parameters of the animator graph. Where a state has
 * variants, the float that selects one is written first and the trigger follows, so the state is
 * entered with its variant already chosen. Without an animator the calls do nothing.
 */
#include "service/customers/CustomerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/math/AnyOf.h"
#include "service/customers/Customer.h"

namespace {

constexpr std::array _idleTypes{0.0f, 0.33f, 0.66f, 0.99f};
constexpr std::array _orderingTypes{0.0f, 0.5f, 1.0f};
constexpr std::array _pickupTypes{0.0f, 1.0f};

} // namespace

void CustomerAnimator::Describe(Fields& fields) {
    fields.Required("_customer", _customer);
    fields("MOVE_SPEED_OFFSET", MOVE_SPEED_OFFSET);
}

void CustomerAnimator::OnCreate() {
    _animator = Get<Engine::Animator>();
}

void CustomerAnimator::SetTrigger(Engine::NameHash name) {
    if (_animator) _animator->SetTrigger(name);
}

void CustomerAnimator::ResetTrigger(Engine::NameHash name) {
    if (_animator) _animator->ResetTrigger(name);
}

void CustomerAnimator::SetFloat(Engine::NameHash name, float value) {
    if (_animator) _animator->SetFloat(name, value);
}

void CustomerAnimator::SetMove(float speed) {
    SetTrigger(MOVE);
    // Scales the clip to the walk: 1.7 over an offset of 2 plays at 0.85. The offset must not be
    // zero.
    SetFloat(SPEED, speed < 0 ? 1 : speed / MOVE_SPEED_OFFSET);
}

void CustomerAnimator::SetWaitInQueue() {
    SetIdle();
    SetTrigger(WAIT_IN_QUEUE);
}

void CustomerAnimator::SetWaitForFood() {
    SetIdle();
    SetTrigger(WAIT_FOR_FOOD);
}

void CustomerAnimator::SetOrdering() {
    SetOrderingType();
    SetTrigger(ORDERING);
}

void CustomerAnimator::SetPickUpPose(int type) {
    SetPickUpType(type);
    SetTrigger(PICK_UP_POSE);
}

void CustomerAnimator::SetIdle() {
    SetFloat(IDLE_TYPE, Engine::Random::AnyOf(_idleTypes));
}

void CustomerAnimator::SetOrderingType() {
    SetFloat(ORDERING_TYPE, Engine::Random::AnyOf(_orderingTypes));
}

void CustomerAnimator::SetPickUpType(int type) {
    // An unknown type falls back to 0, the tray pose, and never reads outside the array.
    SetFloat(PICK_UP_TYPE, type >= 0 && type < std::ssize(_pickupTypes) ? _pickupTypes[type] : 0);
}

// Leaves MOVE and PICK_UP_POSE untouched, so a walk or carrying pose just requested survives;
// Reset() clears those two as well.
void CustomerAnimator::ResetStandingStates() {
    for (const auto name : {WAIT_IN_QUEUE, LEAVE, WAIT_FOR_FOOD, ORDERING, ORDER, PICK_UP, SIT, EAT, DISPOSE})
        ResetTrigger(name);
}

void CustomerAnimator::Reset() {
    ResetMove();
    ResetStandingStates();
    ResetPickUpPose();
}

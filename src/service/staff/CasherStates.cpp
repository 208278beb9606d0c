/*
 * Copies the animator graph's current state to the cashier and times his work on an order.
 * Entering HandleOrder restarts the clock, and OnUpdate completes the order when the time is up.
 */
#include "service/staff/CasherStates.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "service/staff/Casher.h"
#include "service/staff/CasherAnimator.h"

namespace Game::FSM::CasherState {

namespace {

Casher& CasherOf(const Engine::Animator& animator) {
    return *animator.Object()->GetInParents<Casher>();
}

} // namespace

void Idle::OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) {
    CasherOf(animator).State = ECasherStateType::Idle;
    animator.Get<CasherAnimator>()->SetIdle();
}

void HandleOrder::OnEnter(Engine::Animator& animator, const Engine::StateInfo&, int) {
    CasherOf(animator).State = ECasherStateType::HandleOrder;
    _time = 0;
    _isOnce = false;
}

void HandleOrder::OnUpdate(Engine::Animator& animator, const Engine::StateInfo&, int) {
    // Updates can go on after the time is up, so the flag limits this to one completion per entry.
    if (_time >= HANDLE_TIME && !std::exchange(_isOnce, true)) CasherOf(animator).CompleteOrder();
    _time += Engine::Time::Delta();
}

void HandleOrder::OnExit(Engine::Animator& animator, const Engine::StateInfo&, int) {
    // A trigger set again during this state would otherwise stay pending and start another round.
    animator.Get<CasherAnimator>()->ResetHandleOrder();
}

} // namespace Game::FSM::CasherState

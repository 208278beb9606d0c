/*
 * Writes the cashier's animator parameters by hashed name, and does nothing when the object has no
 * Animator.
 */
#include "service/staff/CasherAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"

namespace {
constexpr Engine::NameHash HANDLE_ORDER = "HandleOrder", IDLE_TYPE = "idleType";
}

void CasherAnimator::SetHandleOrder() {
    if (auto* animator = Get<Engine::Animator>()) animator->SetTrigger(HANDLE_ORDER);
}

void CasherAnimator::ResetHandleOrder() {
    if (auto* animator = Get<Engine::Animator>()) animator->ResetTrigger(HANDLE_ORDER);
}

void CasherAnimator::SetIdle() {
    // A new random value is drawn on each call, so his idle stance can vary.
    if (auto* animator = Get<Engine::Animator>()) animator->SetFloat(IDLE_TYPE, Engine::Random::Value());
}

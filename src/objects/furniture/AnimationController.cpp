/*
 * Passes animation requests on to an animator and drops them when there is none. A sequence runs
 * as a routine that plays a state, waits for its length and goes on to the next.
 */
#include "objects/furniture/AnimationController.h"

#include "core/game/Yielders.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"

void AnimationController::Describe(Fields& fields) {
    fields("_animator", _animator);
}

void AnimationController::SetBool(int hash, bool value) {
    if (_animator) _animator->SetBool(hash, value);
}

void AnimationController::SetTrigger(int hash) {
    if (_animator) _animator->SetTrigger(hash);
}

void AnimationController::PlayAnimation(const std::string& name) {
    if (_animator && _animator->HasClip(name)) _animator->Play(name);
}

void AnimationController::PlayAnimation(int hash) {
    if (_animator) _animator->Play(hash);
}

void AnimationController::PlaySequentialAnimations(std::span<const int> hashes) {
    // The routine outlives this call, so it gets its own copy of the hashes.
    StartRoutine(PlayInTurn({hashes.begin(), hashes.end()}));
}

Routine AnimationController::PlayInTurn(std::vector<int> hashes) {
    // The animator is tested again after each wait, as it may have vanished meanwhile.
    for (size_t i = 0; _animator && i < hashes.size(); ++i) {
        _animator->Play(hashes[i]);
        const float length = _animator->CurrentState().length;
        co_await Yielders::WaitForSeconds(length);
    }
}

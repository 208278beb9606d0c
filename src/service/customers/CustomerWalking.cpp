// A customer's walk orders, and the triggers that move his state machine.

#include <limits>

#include "engine/nav/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "kitchen/trays/Tray.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerAnimator.h"

namespace {

// Adds up the straight legs between corners: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 = 7. With no
// corner, or just one, the length is 0.
float GetPathLength(const Engine::NavPath& path) {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

} // namespace

// Without an agent or a path the result is the largest float, so an unreachable target loses a
// comparison for the nearest.
float Customer::CalculatePathDistance(Vec3 target) {
    return _agent && _agent->FindPathTo(target, _path) ? GetPathLength(_path) : std::numeric_limits<float>::max();
}

// The target fields must be set before ChangeMove, because Move copies them when it is entered or
// notices the new order.
void Customer::WalkTo(Vec3 position, Vec3 lookPosition, EDestinationType destination) {
    TargetPosition = position;
    TargetLookPosition = lookPosition;
    DestinationType = destination;
    ChangeMove();
}

void Customer::ChangeSitViaMove(Vec3 position, Vec3 lookPosition) {
    WalkTo(position, lookPosition, EDestinationType::Table);
}

// The look position is carried over from the order before, so that is the point he turns to
// afterwards.
void Customer::ChangeFoodWaitViaMove(Vec3 position) {
    WalkTo(position, TargetLookPosition, EDestinationType::FoodWaitZone);
}

void Customer::ChangeLeaveViaMove(Vec3 exitPosition) {
    WalkTo(exitPosition, TargetLookPosition, EDestinationType::Home);
}

void Customer::ChangeDisposeViaMove(Vec3 position, Vec3 lookPosition) {
    SetCarryingPose();
    WalkTo(position, lookPosition, EDestinationType::Trash);
}

// A zero direction has no facing and is skipped. The turn lasts the angle divided by the angular
// speed, so 90 at 120 takes 0.75 seconds.
void Customer::TurnToLookTarget() {
    const Vec3 direction = Engine::Flat(TargetLookPosition - Object()->Position());
    if (!_agent || direction == Vec3()) return;
    const Quat facing = Engine::RotationFacing(direction);
    const float seconds = Engine::AngleBetween(Object()->Rotation(), facing) / _agent->AngularSpeed();
    Engine::Tweens::Rotate(Object(), facing, seconds).SetEase(Engine::Ease::Linear);
}

void Customer::ChangeMove() {
    if (!_animator) return;
    // Raised even when the target is unchanged, so that a Move already running starts over.
    ++_walkOrderCount;
    // Stops a turn begun by TurnToLookTarget, which would otherwise go on rotating him while he
    // walks.
    Engine::Tweens::Kill(Object());
    if (_agent) _agent->SetSpeed(MOVE_SPEED);
    // An arrival that the machine has not acted on yet belongs to the old walk; left set, it would swallow this one.
    _animator->ResetStandingStates();
    _animator->SetMove(_agent ? _agent->Speed() : -1);
}

void Customer::Animate(void (CustomerAnimator::*operation)()) {
    if (_animator) (*_animator.*operation)();
}

// Poses are numbered one below the tray types, so type 1 gives pose 0. Without a tray the pose is
// left alone.
void Customer::SetCarryingPose() {
    if (_animator && _tray) _animator->SetPickUpPose(static_cast<int>(_tray->Type()) - 1);
}

void Customer::ChangeLeave() {
    Animate(&CustomerAnimator::SetLeave);
}

void Customer::ChangeInQueue() {
    Animate(&CustomerAnimator::SetWaitInQueue);
}

void Customer::ChangeFoodWait() {
    Animate(&CustomerAnimator::SetWaitForFood);
}

void Customer::ChangeOrdering() {
    Animate(&CustomerAnimator::SetOrdering);
}

void Customer::ChangeOrder() {
    Animate(&CustomerAnimator::SetOrder);
}

void Customer::ChangePickUp() {
    Animate(&CustomerAnimator::SetPickUp);
    SetCarryingPose();
}

void Customer::ChangeSit() {
    Animate(&CustomerAnimator::SetSit);
}

void Customer::ChangeEat() {
    Animate(&CustomerAnimator::SetEat);
}

void Customer::ChangeDispose() {
    Animate(&CustomerAnimator::SetDispose);
}

// Called when Move is left, after its Exit step has begun the turn.
void Customer::ResetMove() {
    Animate(&CustomerAnimator::ResetMove);
}

void Customer::ResetLeave() {
    Animate(&CustomerAnimator::ResetLeave);
}

void Customer::ResetInQueue() {
    Animate(&CustomerAnimator::ResetWaitInQueue);
}

void Customer::ResetFoodWait() {
    Animate(&CustomerAnimator::ResetWaitForFood);
}

void Customer::ResetOrdering() {
    Animate(&CustomerAnimator::ResetOrdering);
}

void Customer::ResetOrder() {
    Animate(&CustomerAnimator::ResetOrder);
}

void Customer::ResetPickUp() {
    Animate(&CustomerAnimator::ResetPickUp);
    Animate(&CustomerAnimator::ResetPickUpPose);
}

void Customer::ResetSit() {
    Animate(&CustomerAnimator::ResetSit);
}

// Runs whenever Eat is left, so the food goes even if he is called away early. The tray itself
// stays until Dispose releases it.
void Customer::ResetEat() {
    if (_tray) _tray->ReleaseFoods();
    Animate(&CustomerAnimator::ResetEat);
}

// Also ends the carrying pose that ChangeDisposeViaMove set for the walk to the bin.
void Customer::ResetDispose() {
    Animate(&CustomerAnimator::ResetDispose);
    Animate(&CustomerAnimator::ResetPickUpPose);
}

void Customer::ResetTrigger() {
    Animate(&CustomerAnimator::Reset);
}

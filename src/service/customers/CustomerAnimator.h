#pragma once

#include "core/Types.h"
#include "engine/anim/NameHash.h"

namespace Engine {
class Animator;
}
class Customer;

/// Sets the parameters of a customer's animator graph, which is also his state machine.
class CustomerAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    ::Customer* Customer() const { return _customer; }

    /// A negative speed means that it is not known.
    void SetMove(float speed);
    void SetWaitInQueue();
    void SetWaitForFood();
    void SetOrdering();
    void SetOrder() { SetTrigger(ORDER); }
    void SetLeave() { SetTrigger(LEAVE); }
    void SetPickUp() { SetTrigger(PICK_UP); }
    /// 0 carries a tray, 1 a paper bag.
    void SetPickUpPose(int type);
    void SetSit() { SetTrigger(SIT); }
    void SetEat() { SetTrigger(EAT); }
    void SetDispose() { SetTrigger(DISPOSE); }
    void SetIdle();
    void SetOrderingType();
    void SetPickUpType(int type);
    /// A cup or a box of fries is held lower than a burger.
    void SetTallFood(bool isTall) { SetFloat("TallFood", isTall ? 1 : 0); }

    /// Every trigger.
    void Reset();
    /// Every trigger that leads into a state other than Move.
    void ResetStandingStates();
    void ResetMove() { ResetTrigger(MOVE); }
    void ResetWaitInQueue() { ResetTrigger(WAIT_IN_QUEUE); }
    void ResetWaitForFood() { ResetTrigger(WAIT_FOR_FOOD); }
    void ResetOrdering() { ResetTrigger(ORDERING); }
    void ResetOrder() { ResetTrigger(ORDER); }
    void ResetLeave() { ResetTrigger(LEAVE); }
    void ResetPickUp() { ResetTrigger(PICK_UP); }
    void ResetPickUpPose() { ResetTrigger(PICK_UP_POSE); }
    void ResetSit() { ResetTrigger(SIT); }
    void ResetEat() { ResetTrigger(EAT); }
    void ResetDispose() { ResetTrigger(DISPOSE); }

protected:
    void OnCreate() override;

private:
    static constexpr Engine::NameHash MOVE = "Move", WAIT_IN_QUEUE = "WaitInQueue", WAIT_FOR_FOOD = "WaitForFood",
                                      ORDERING = "Ordering", ORDER = "Order", LEAVE = "Leave", PICK_UP = "PickUp",
                                      PICK_UP_POSE = "PickUpPose", SIT = "Sit", EAT = "Eat", DISPOSE = "Dispose";
    static constexpr Engine::NameHash SPEED = "Speed", IDLE_TYPE = "IdleType", ORDERING_TYPE = "OrderingType",
                                      PICK_UP_TYPE = "PickUpType";

    void SetTrigger(Engine::NameHash name);
    void ResetTrigger(Engine::NameHash name);
    void SetFloat(Engine::NameHash name, float value);

    Ref<::Customer> _customer;
    Ref<Engine::Animator> _animator;
    /// The walking speed at which the clip plays at its own pace.
    float MOVE_SPEED_OFFSET = 2;
};

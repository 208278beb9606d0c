/*
 * Turns the object a little in each late update towards its parent's yaw, with no pitch or roll.
 */
#include "player/posing/BalancingObject.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

void BalancingObject::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields.Required("_parent", _parent);
    fields("_stability", _stability);
}

void BalancingObject::KeepTrayHorizontal() {
    if (!_parent) return;
    const Quat level = Engine::FromEuler({0, _parent->EulerAngles().y, 0});
    // With a stability of 2, a frame of 0.02 s covers 4% of the remaining turn.
    Object()->SetRotation(Engine::Slerp(Object()->Rotation(), level, Engine::Time::Delta() * _stability));
}

/*
 * Catches whatever leaves the trigger volume and puts it back at one configured pose, with a
 * haptic tap; ResetPosition can also be called directly.
 */
#include "player/body/OutOfBoundsChecker.h"

#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

void OutOfBoundsChecker::Describe(Fields& fields) {
    fields("_resetPosition", _resetPosition);
    fields("_resetEulerAngles", _resetEulerAngles);
}

void OutOfBoundsChecker::OnTriggerExit(Engine::Collider& other) {
    ResetPosition(other.Object());
}

void OutOfBoundsChecker::ResetPosition(SceneObject* target) {
    // Speed gathered in a fall would otherwise carry on from the reset spot.
    if (auto* body = target->Get<Engine::RigidBody>()) body->SetVelocity(Vec3(0));
    target->SetPose(_resetPosition, Engine::FromEuler(_resetEulerAngles));
    Engine::Haptics::Tap();
}

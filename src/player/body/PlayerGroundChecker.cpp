#include "player/body/PlayerGroundChecker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/Player.h"

void PlayerGroundChecker::Init(float radius, float /*height*/, SceneObject* parent) {
    // A little narrower than the body, so that a wall beside it is no ground.
    const float side = 2 * radius - 0.02f;
    auto* collider = Object()->Add<Engine::BoxCollider>();
    collider->SetSize({side, 0.01f, side});
    collider->SetTrigger(true);
    Object()->Add<Engine::RigidBody>()->SetKinematic(true);

    Object()->SetParent(parent);
    Object()->SetLayer(Engine::Layers::Index("JumpChecker"));
    Object()->SetLocalPosition(Vec3(0));
}

void PlayerGroundChecker::OnTriggerEnter(Engine::Collider& /*other*/) {
    Player::Current()->SetIsGrounded(true);
}

/*
 * Subscribes a behaviour to the GameManager events its flags ask for while it is enabled, and
 * unsubscribes it when disabled. Without a GameManager both steps do nothing.
 */
#include "core/game/BaseBehaviour.h"

#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"

void BaseBehaviour::Describe(Fields& fields) {
    fields("isUpdate", isUpdate);
    fields("isFixedUpdate", isFixedUpdate);
    fields("isLateUpdate", isLateUpdate);
}

void BaseBehaviour::OnCreate() {
    Init();
}

void BaseBehaviour::OnEnable() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (isUpdate) game->OnUpdate.Add(this, &BaseBehaviour::UpdateHandler);
    if (isFixedUpdate) game->OnFixedUpdate.Add(this, &BaseBehaviour::FixedUpdateHandler);
    if (isLateUpdate) game->OnLateUpdate.Add(this, &BaseBehaviour::LateUpdateHandler);
}

void BaseBehaviour::OnDisable() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // The flags are read again here, so they must still match what OnEnable saw: clearing isUpdate
    // in between would leave UpdateHandler subscribed.
    if (isUpdate) game->OnUpdate.Remove(this, &BaseBehaviour::UpdateHandler);
    if (isFixedUpdate) game->OnFixedUpdate.Remove(this, &BaseBehaviour::FixedUpdateHandler);
    if (isLateUpdate) game->OnLateUpdate.Remove(this, &BaseBehaviour::LateUpdateHandler);
}

/*
 * Opens or shuts a door by the player's distance, one half-second step at a time. Each frame asks
 * for a step, and isProcessing turns the request down while one is running.
 */
#include "service/doors/Door.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "player/Player.h"

namespace {
constexpr float StepSeconds = 0.5f;
}

void Door::Describe(Fields& fields) {
    fields.Required("openandclose", openandclose);
    fields("openingDistance", openingDistance);
}

void Door::OnStart() {
    open = false;
    _collider = Get<Engine::Collider>();
    // With no player at the start the reference stays empty, and the door does not move.
    if (const ::Player* player = GameManager::Instance()->Player()) Player = player->Object();
}

void Door::OpenAndClose() {
    if (!Player || isProcessing) return;
    const bool isNear = glm::distance(Player->Position(), Object()->Position()) < openingDistance;
    StartRoutine(isNear ? opening() : closing());
}

Routine Door::opening() {
    isProcessing = true;
    // The way is clear as soon as opening starts, while closing blocks it only after its half
    // second.
    if (_collider) _collider->SetEnabled(false);
    openandclose->Play("Opening");
    open = true;
    co_await Yielders::WaitForSeconds(StepSeconds);
    isProcessing = false;
}

Routine Door::closing() {
    isProcessing = true;
    openandclose->Play("Closing");
    open = false;
    co_await Yielders::WaitForSeconds(StepSeconds);
    if (_collider) _collider->SetEnabled(true);
    isProcessing = false;
}

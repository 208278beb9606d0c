/*
 * Counts the player's colliders inside, in one count shared by all areas.
 */
#include "core/sound/AmbientArea.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Static.h"
#include "engine/physics/Collider.h"

namespace {

struct Visitors {
    int count = 0;
};

bool IsPlayer(const Engine::Collider& collider) {
    return collider.Object()->Name().find("Player") != std::string::npos;
}

} // namespace

int& AmbientArea::ambientCount() {
    return Engine::Static<Visitors>().count;
}

void AmbientArea::OnTriggerEnter(Engine::Collider& other) {
    if (IsPlayer(other)) ++ambientCount();
}

void AmbientArea::OnTriggerExit(Engine::Collider& other) {
    // With two inside, the first exit leaves 1 and returns; the second fades the crowd. An
    // unmatched exit gives -1, reset below.
    if (!IsPlayer(other) || --ambientCount() > 0) return;
    ambientCount() = 0;
    SoundManager::Instance()->StopAmbientBGM();
}

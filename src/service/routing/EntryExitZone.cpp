/*
 * Picks random spots on the street for customers to come from and leave by. Init must run first,
 * as it fills the index lists that both choices draw on. An entry is returned with its point's
 * index, and that index later keeps the same point out of the choice of exit.
 */
#include "service/routing/EntryExitZone.h"

#include "engine/assets/Fields.h"
#include "engine/math/AnyOf.h"
#include "tutorial/TutorialManager.h"

namespace {

/// How far from its point, along x and along z, a customer may appear or disappear.
constexpr float Spread = 2;

} // namespace

void EntryExitZone::Describe(Fields& fields) {
    fields("_entryExitPoints", _entryExitPoints);
    fields.Required("_tutorialSpawnPoint", _tutorialSpawnPoint);
    fields("TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT", TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT);
}

void EntryExitZone::Init() {
    // A second call would append every index again.
    if (std::exchange(_isInit, true)) return;
    for (int index = 0; index < std::ssize(_entryExitPoints); ++index) _entryPoints.push_back(index);
    _exitPoints = _entryPoints;
}

Vec3 EntryExitZone::Near(int index) const {
    const float x = Engine::Random::Range(-Spread, Spread);
    const float z = Engine::Random::Range(-Spread, Spread);
    return _entryExitPoints[index]->Position() + Vec3(x, 0, z);
}

EntryExitZone::EntryExitData EntryExitZone::GetEntryPosition(int spawnNumber) const {
    // Early tutorial customers start exactly on their own point but report index 0, so their exit
    // avoids point 0.
    if (TutorialManager::Instance()->IsProcessingTutorial() && spawnNumber < TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT)
        return {_tutorialSpawnPoint->Position(), 0};
    if (_entryPoints.empty()) return {};
    const int index = Engine::Random::AnyOf(_entryPoints);
    return {Near(index), index};
}

Vec3 EntryExitZone::GetExitPosition(int entryIndex) const {
    std::vector<int> exits = _exitPoints;
    std::erase(exits, entryIndex);
    // With a single point, nothing is left after the erase, and the origin is returned.
    return exits.empty() ? Vec3() : Near(Engine::Random::AnyOf(exits));
}

/*
 * Works out which trigger contacts began, last or ended and which solid contacts are new, and
 * queues a notice for each. Trigger contacts are stored on both colliders and in the list of
 * lasting pairs, and Unlink clears all three places. Hooks run only in Report, after the searches,
 * because they may switch off or remove what the searches loop over.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/BulletTypes.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {
namespace {

bool CanOverlap(const ColliderState& a, const ColliderState& b, const PhysicsSettings& settings) {
    // Comparing bodies does two jobs: parts of one body ignore each other, and two colliders
    // without a body are equal too, both being null.
    return a.isTrigger != b.isTrigger && a.body != b.body && settings.Meet(a.layer, b.layer);
}

} // namespace

void Contacts::NoteMove(ColliderState& state) {
    if (!std::exchange(state.isUntested, true)) _untested.push_back(&state);
}

// Clears every list that holds the pointer, since the state may be about to be destroyed.
void Contacts::Remove(ColliderState& state) {
    if (std::exchange(state.isUntested, false)) std::erase(_untested, &state);
    while (!state.overlaps.empty()) Unlink({&state, state.overlaps.back()});
    std::erase_if(_collisions, [&](const ColliderPair& pair) { return pair.Has(state); });
}

void Contacts::Unlink(const ColliderPair& pair) {
    std::erase(pair.first->overlaps, pair.second);
    std::erase(pair.second->overlaps, pair.first);
    std::erase(_lasting, pair);
}

void Contacts::FindOverlaps(ColliderTree& tree, const PhysicsSettings& settings) {
    for (ColliderState* state : _untested) {
        state->isUntested = false;
        // New contacts are appended, so those from before keep the indices below this count.
        const size_t known = state->overlaps.size();
        for (ColliderState* other : tree.Near(state->volume.Enclosure(), settings.meets[state->layer])) {
            if (!CanOverlap(*state, *other, settings) || std::ranges::count(state->overlaps, other)) continue;
            if (!Touch(state->volume, other->volume)) continue;
            state->overlaps.push_back(other);
            other->overlaps.push_back(state);
            Queue(Kind::TriggerEnter, _lasting.emplace_back(state, other));
        }
        // Backwards, because Unlink erases entry i and shifts only those after it. With two old
        // contacts and one new, this tests 1, then 0, and leaves 2 alone.
        for (size_t i = known; i-- > 0;) {
            const ColliderPair pair(state, state->overlaps[i]);
            // A change of layer is not a way out of the volume.
            const bool canOverlap = CanOverlap(*pair.first, *pair.second, settings);
            if (canOverlap && Touch(pair.first->volume, pair.second->volume)) continue;
            // A contact also ends silently when a collider changes its trigger flag or its body in
            // a way that rules the pair out.
            if (canOverlap) Queue(Kind::TriggerExit, pair);
            Unlink(pair);
        }
    }
    _untested.clear();
    // A contact that has just begun is among these, so its enter notice is followed by a stay in
    // the same step.
    for (const ColliderPair& pair : _lasting) Queue(Kind::TriggerStay, pair);
}

void Contacts::SetCollisions(std::vector<ColliderPair> touching) {
    // The binary search needs sorted pairs, and one pair may be listed several times. If (1, 2)
    // touched before and (1, 2) and (1, 3) touch now, only (1, 3) is reported.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    for (const ColliderPair& pair : touching)
        if (!std::binary_search(_collisions.begin(), _collisions.end(), pair)) Queue(Kind::CollisionEnter, pair);
    _collisions = std::move(touching);
}

void Contacts::Queue(Kind kind, const ColliderPair& pair) {
    _notices.push_back({kind, &pair.first->collider, &pair.second->collider});
}

void Contacts::Report() {
    for (const Notice& notice : _notices) {
        Collider& first = *notice.first;
        Collider& second = *notice.second;
        // An earlier hook in this loop may have switched one of them off.
        if (!first.IsRunning() || !second.IsRunning()) continue;
        // Both calls stand apart from the condition below, where a short circuit would leave the
        // second side untold.
        const bool firstHears = Tell(notice.kind, first, second);
        const bool secondHears = Tell(notice.kind, second, first);
        if (notice.kind != Kind::TriggerStay || firstHears || secondHears) continue;
        // With no listener the pair costs nothing in later steps. It stays in the overlaps, so its
        // exit is still noticed.
        std::erase_if(_lasting, [&](const ColliderPair& pair) {
            return &pair.first->collider == &first && &pair.second->collider == &second;
        });
    }
    _notices.clear();
}

bool Contacts::Tell(Kind kind, Collider& own, Collider& other) {
    const RigidBody* body = own.Body();
    // Null when the body sits on the collider's own object, whose components would otherwise be
    // told twice.
    SceneObject* bodyObject = body && body->Object() != own.Object() ? body->Object() : nullptr;
    bool hearsStay = false;
    for (const SceneObject* object : {own.Object(), bodyObject}) {
        // By index: a hook may add components.
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            if (component.IsRunning()) {
                if (kind == Kind::TriggerEnter) component.OnTriggerEnter(other);
                if (kind == Kind::TriggerStay) component.OnTriggerStay(other);
                if (kind == Kind::TriggerExit) component.OnTriggerExit(other);
                if (kind == Kind::CollisionEnter) component.OnCollisionEnter({&other});
            }
            // Switched-off components count as well, so a pair is not dropped while its listener
            // is merely off.
            hearsStay |= component._hearsStay;
        }
    }
    return hearsStay;
}

} // namespace Engine

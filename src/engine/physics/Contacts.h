#pragma once

#include "engine/physics/PhysicsState.h"

namespace Engine {

class ColliderTree;
struct PhysicsSettings;

/// Two colliders in contact, the older first.
struct ColliderPair {
    ColliderPair(ColliderState* one, ColliderState* other)
        : first(one->serial < other->serial ? one : other), second(first == one ? other : one) {}

    bool Has(const ColliderState& state) const { return first == &state || second == &state; }
    bool operator==(const ColliderPair&) const = default;
    bool operator<(const ColliderPair& other) const {
        return std::pair(first->serial, second->serial) < std::pair(other.first->serial, other.second->serial);
    }

    ColliderState* first;
    ColliderState* second;
};

/// Remembers who touches whom, and tells components when that changes. Only colliders that have moved are tested.
class Contacts {
public:
    void NoteMove(ColliderState& state);
    /// Its contacts end unreported.
    void Remove(ColliderState& state);

    void FindOverlaps(ColliderTree& tree, const PhysicsSettings& settings);
    /// All the solid colliders that touch now.
    void SetCollisions(std::vector<ColliderPair> touching);
    /// Runs the hooks, which may change anything.
    void Report();

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    struct Notice {
        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void Queue(Kind kind, const ColliderPair& pair);
    void Unlink(const ColliderPair& pair);
    /// True if anyone there wants to hear that a trigger contact lasts.
    static bool Tell(Kind kind, Collider& own, Collider& other);

    std::vector<ColliderState*> _untested;
    /// The trigger contacts that someone may want to hear of at every step.
    std::vector<ColliderPair> _lasting;
    std::vector<ColliderPair> _collisions;
    std::vector<Notice> _notices;
};

} // namespace Engine

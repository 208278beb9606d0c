#pragma once

// What the physics world keeps for each collider and rigid body.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Volume.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;
struct btDbvtNode;

namespace Engine {

/// A collider as the world last saw it.
struct ColliderState {
    explicit ColliderState(Collider& owner);
    ~ColliderState();

    Collider& collider;
    /// Its place in the order of creation, which orders whatever is reported.
    int serial = 0;
    Volume volume;
    int layer = 0;
    bool isTrigger = false;
    Ref<RigidBody> body;

    bool isChanged = false;
    bool isBodyKnown = false;
    bool isUntested = false;

    /// Its entry in the tree for queries; null while it is switched off.
    btDbvtNode* leaf = nullptr;
    /// The other side of each trigger contact that it is in.
    std::vector<ColliderState*> overlaps;

    // A solid collider is either part of a moving body or an obstacle by itself.
    BodyState* mover = nullptr;
    std::unique_ptr<btCollisionShape> obstacleShape;
    std::unique_ptr<btCollisionObject> obstacle;
};

/// A rigid body that physics moves.
struct BodyState {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    explicit BodyState(RigidBody& owner);
    ~BodyState();

    RigidBody& body;
    std::vector<ColliderState*> parts;
    bool isChanged = false;

    /// The parts in the object's space, as the shapes were built from them.
    std::vector<Volume> built;
    /// The whole shape comes last.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    /// Null without parts.
    std::unique_ptr<btRigidBody> simulated;
    /// The simulated body's pose in the object's space.
    Pose massCenter;
    /// Kept here while nothing is simulated.
    Vec3 velocity;

    /// The object's pose after the last two steps.
    Pose previous;
    Pose current;
    /// What was last given to the object; any other pose there is the game's doing.
    Pose shown;
    /// Where it has been, more or less, since it last stirred.
    Pose rest;
    bool isInMotion = false;
};

} // namespace Engine

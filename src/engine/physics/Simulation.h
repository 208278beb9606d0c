#pragma once

#include "engine/physics/Contacts.h"

namespace Engine {

/// The Bullet world. It holds only solid colliders: moving bodies, and everything else as fixed obstacles.
class Simulation {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation();

    /// Makes the collider an obstacle, or follows it; `before` is the volume it had when last placed.
    void PlaceObstacle(ColliderState& state, const Volume& before);
    void RemoveObstacle(ColliderState& state);

    /// Follows whatever the game has done to the body's pose and parts.
    void UpdateBody(BodyState& state);
    /// The body keeps its velocity.
    void RemoveBody(BodyState& state);

    /// Moves the bodies and their objects. False if all were asleep.
    bool Step(float seconds);
    std::vector<ColliderPair> Touching() const;
    /// Shows the bodies this far between their last two steps.
    void Interpolate(float blend);

    static Vec3 VelocityOf(const BodyState& state);
    static void SetVelocity(BodyState& state, Vec3 velocity);
    static bool IsAwake(const BodyState& state);

private:
    struct Bullet;

    void BuildBody(BodyState& state);
    /// Wakes what may have rested on the object, or may be in its way.
    void WakeAround(const btCollisionObject& object);

    const PhysicsSettings& _settings;
    std::unique_ptr<Bullet> _bullet;
    std::vector<BodyState*> _bodies;
};

} // namespace Engine

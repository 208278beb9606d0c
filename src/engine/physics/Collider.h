#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;
struct ColliderState;
struct Volume;

/// A volume that rays hit and, unless it is a trigger, that stops bodies. It belongs to the nearest `RigidBody` on or
/// above its object, and meets the layers that settings/physics.json pairs with its object's.
/// A trigger reports solid colliders, if either of the two has a rigid body; triggers do not see each other.
/// Data: "center", "trigger".
class Collider : public Component {
public:
    ~Collider() override;

    /// In the object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

    /// Also while it is switched off.
    Bounds WorldBounds() const;
    /// Null without one.
    RigidBody* Body() const;

    virtual Volume WorldVolume() const = 0;
    void Describe(Fields& fields) override;

protected:
    Collider();

    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnMoved();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnPlaceChanged() override;

private:
    friend class RigidBody;

    Vec3 _center;
    bool _isTrigger = false;
    std::unique_ptr<ColliderState> _state;
};

/// Data: "size".
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

    Volume WorldVolume() const override;
    void Describe(Fields& fields) override;

private:
    Vec3 _size{1};
};

/// Data: "radius".
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    Volume WorldVolume() const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// Stands along the object's y. Data: "radius", and "height" from tip to tip.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    float Height() const { return _height; }

    Volume WorldVolume() const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

/// Two solid colliders have met, and at least one is on a moving body.
struct Collision {
    Collider* collider = nullptr; ///< The other one.
};

} // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class Component;

/// A named node of the scene with a pose, children and components. The object is its own transform.
/// The scene owns it: make one with `Scene::Create` or `Scene::Instantiate`, keep it in a `Ref`.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    /// This object's own switch.
    bool IsSwitchedOn() const { return _switchedOn; }
    /// Switched on, and so is every parent.
    bool IsActive() const { return _active; }
    /// Runs the hooks of everything that this changes inside the call, parents first.
    void SetActive(bool active);
    /// At the end of the frame, with all its children.
    void Destroy();

    // Hierarchy
    SceneObject* Parent() const { return _parent; }
    /// Null makes it a root. It becomes the last child.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Copy the list before re-parenting what is in it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const { return _children.at(index); }
    int IndexInParent() const;
    /// Clamped to the list.
    void SetIndexInParent(int index);
    /// A relative path such as "Lid/Handle" or "../Button"; inactive objects count.
    SceneObject* Find(std::string_view path);
    /// True for the object itself too.
    bool IsUnder(const SceneObject* ancestor) const;

    // Pose in the parent's space
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    // Pose in the world
    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales above it; exact unless a turned child has an unevenly scaled parent.
    Vec3 WorldScale() const { return World().scale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(RotationFacing(point - Position())); }

    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const { return VectorToLocal(world - Position()); }
    Vec3 VectorToLocal(Vec3 world) const;

    // Components. T may be a base class or an interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Its hooks run inside the call if the object is active.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    Component* Add(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = As<T>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this object, then depth first below it. Children that are switched off count only if asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : _children)
            if (includeInactive || child->_switchedOn)
                if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        CollectBelow(all, includeInactive);
        return all;
    }
    template <class T>
    void CollectBelow(std::vector<T*>& all, bool includeInactive) const {
        Collect(all);
        for (const SceneObject* child : _children)
            if (includeInactive || child->_switchedOn) child->CollectBelow(all, includeInactive);
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneState;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    explicit SceneObject(std::string name);

    template <class T, class C>
    static T* As(C* component) {
        T* found = dynamic_cast<T*>(component);
        return found && !component->IsDoomed() ? found : nullptr;
    }
    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components)
            if (T* found = As<T>(component.get())) all.push_back(found);
    }

    const WorldPose& World() const {
        if (_moved) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    Component* Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& affected);
    void TellPlaceChanged();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _switchedOn = true;
    bool _active = false;
    mutable bool _moved = true;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable WorldPose _world;
};

} // namespace Engine

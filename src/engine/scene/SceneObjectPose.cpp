/*
 * Stores each pose relative to the parent and works out the world pose on demand. Setters change
 * local values and flag the subtree as stale through MarkMoved; the next reader has RefreshWorld
 * rebuild the cache. World setters convert through the parent first.
 */
#include "engine/scene/Component.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Kept at unit length because the conjugate is used as the inverse in this code, which holds
    // only for unit quaternions.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::VectorToLocal(Vec3 world) const {
    // Undoes the outermost parent first and this object last. If nothing is turned, 6 along an
    // axis of scale 2 becomes 3; a zero scale yields 0 instead of a division by zero.
    Vec3 local = glm::conjugate(_localRotation) * (_parent ? _parent->VectorToLocal(world) : world);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

// Below a stale object everything is stale already, so a second move in a frame costs nothing.
void SceneObject::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
    for (auto& component : _components) component->OnMoved();
}

void SceneObject::RefreshWorld() const {
    _world = {PoseMatrix(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
    if (_parent) {
        // This refreshes a stale parent first, so no object is fresh below a stale one. MarkMoved
        // depends on that when it stops early.
        const WorldPose& above = _parent->World();
        _world = {above.matrix * _world.matrix, above.rotation * _world.rotation, above.scale * _world.scale};
    }
    _moved = false;
}

} // namespace Engine

/*
 * Projects the object in each update onto a sphere around its parent, then overwrites the flagged
 * axes with fixed world values.
 */
#include "player/posing/WorldPositionConstraint.h"

#include "engine/assets/Fields.h"

void WorldPositionConstraint::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("x", x);
    fields("y", y);
    fields("z", z);
    fields("_maxLocalDistance", _maxLocalDistance);
    fields("_localPos", _localPos);
}

void WorldPositionConstraint::Init() {
    isUpdate = true;
    _parent = Object()->Parent();
}

void WorldPositionConstraint::UpdateHandler() {
    if (!_parent) return;
    const Vec3 origin = _parent->Position();
    const Vec3 free = origin + Engine::Normalized(Object()->Position() - origin) * _maxLocalDistance;
    // With a distance of 10, an offset of (3, 0, 4) becomes (6, 0, 8) before the pinned axes
    // replace their share.
    Object()->SetPosition({x ? _localPos.x : free.x, y ? _localPos.y : free.y, z ? _localPos.z : free.z});
}

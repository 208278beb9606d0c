#pragma once

#include "core/Types.h"

/// One part of an item, with its local pose in the placed look and in the item's own model.
class TargetTransform {
public:
    void Describe(Fields& fields);

    SceneObject* Transform() const { return _transform; }
    Vec3 TargetPosition() const { return _targetPosition; }
    Vec3 TargetRotation() const { return _targetRotation; }
    Vec3 InitPosition() const { return _initPosition; }
    Vec3 InitRotation() const { return _initRotation; }

private:
    Ref<SceneObject> _transform;
    Vec3 _targetPosition;
    Vec3 _targetRotation;
    Vec3 _initPosition;
    Vec3 _initRotation;
};

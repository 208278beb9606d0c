/*
 * Overwrites the held world angles of its object at every late update and hands the free ones back
 * as they were.
 */
#include "kitchen/trays/ConstraintRotation.h"

#include "engine/assets/Fields.h"

void ConstraintRotation::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("_constraintXAxis", _constraintXAxis);
    fields("_constraintYAxis", _constraintYAxis);
    fields("_constraintZAxis", _constraintZAxis);
    fields("_xRotation", _xRotation);
    fields("_yRotation", _yRotation);
    fields("_zRotation", _zRotation);
}

void ConstraintRotation::SetAxises(bool x, bool y, bool z) {
    _constraintXAxis = x;
    _constraintYAxis = y;
    _constraintZAxis = z;
}

void ConstraintRotation::LateUpdateHandler() {
    // With x and z held at 0 and y free, angles of (20, 90, 5) become (0, 90, 0).
    const Vec3 angles = Object()->EulerAngles();
    Object()->SetEulerAngles({_constraintXAxis ? _xRotation : angles.x, _constraintYAxis ? _yRotation : angles.y,
                              _constraintZAxis ? _zRotation : angles.z});
}

/*
 * Binds one part's scene object and its two local poses to named asset fields; only the object is
 * required.
 */
#include "player/interaction/TargetTransform.h"

#include "engine/assets/Fields.h"

void TargetTransform::Describe(Fields& fields) {
    fields.Required("_transform", _transform);
    fields("_targetPosition", _targetPosition);
    fields("_targetRotation", _targetRotation);
    fields("_initPosition", _initPosition);
    fields("_initRotation", _initRotation);
}

#pragma once

#include "core/Types.h"

class InteractableObject;

/// A step's target, which carries the guide arrows for as long as it is the target.
class GuideArrow {
public:
    InteractableObject* Target() const { return _target; }
    /// Null points at nothing.
    void PointAt(InteractableObject* target);
    void Clear() { PointAt(nullptr); }

private:
    Ref<InteractableObject> _target;
};

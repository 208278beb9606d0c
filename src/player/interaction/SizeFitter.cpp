/*
 * Measures the bounds of the child models and passes them on to the listed colliders. Creation
 * measures only when the data gives no size, and leaves the colliders alone; FitSizes measures
 * anew each time and then resizes them.
 */
#include "player/interaction/SizeFitter.h"

#include "core/common/Helper.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

void SizeFitter::Describe(Fields& fields) {
    fields("_bounds", _bounds);
    fields("_colliders", _colliders);
    fields("_sphereColliders", _sphereColliders);
    fields("_transforms", _transforms);
    fields("_isSynchronizeTransformWithBounds", _isSynchronizeTransformWithBounds);
}

void SizeFitter::OnCreate() {
    // Inactive children do not count in this first measurement.
    if (_bounds.size == Vec3(0)) Common::Helper::GetBoundsFromChildrenIgnoringParentRotation(Object(), _bounds, false);
    // The flag is cleared as it is read, so the objects are laid out at most once.
    if (!std::exchange(_isSynchronizeTransformWithBounds, false)) return;
    for (SceneObject* transform : _transforms) {
        transform->SetPosition(Object()->PointToWorld(_bounds.center));
        transform->SetLocalScale(_bounds.size * 2.0f);
    }
}

void SizeFitter::FitSizes(bool includeInactive) {
    Common::Helper::GetBoundsFromChildrenIgnoringParentRotation(Object(), _bounds, includeInactive);
    for (Engine::BoxCollider* box : _colliders) {
        box->SetCenter(_bounds.center);
        box->SetSize(_bounds.size);
    }
    for (Engine::SphereCollider* sphere : _sphereColliders) {
        sphere->SetCenter(_bounds.center);
        // Half the shortest side keeps the sphere within the bounds: sides of 0.4, 0.2 and 0.6
        // give a radius of 0.1.
        sphere->SetRadius(std::min({_bounds.size.x, _bounds.size.y, _bounds.size.z}) / 2);
    }
}

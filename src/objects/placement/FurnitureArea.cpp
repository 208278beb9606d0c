/*
 * Keeps the link between a place and the piece standing on it. Setting a piece records it here and
 * tells it about its area, so that both ends agree.
 */
#include "objects/placement/FurnitureArea.h"

#include "core/store/Store.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "objects/furniture/Furniture.h"

void FurnitureArea::Describe(Fields& fields) {
    fields("_id", _id);
    fields("_boxCollider", _boxCollider);
    fields("_type", _type);
    fields("_offsetAngles", _offsetAngles);
    fields("_testEffectObject", _testEffectObject);
    fields("_store", _store);
}

Vec3 FurnitureArea::OffsetPosition() const {
    // With a centre at height 0.5 and a size of 1, the top is at 1.
    return _boxCollider ? Vec3(0, _boxCollider->Center().y + _boxCollider->Size().y / 2, 0) : Vec3(0);
}

void FurnitureArea::SetFurniture(Furniture* furniture) {
    _currentFurniture = furniture;
    // Null frees only this end; whoever lifts the piece must clear its own link too.
    if (furniture) furniture->SetFurnitureArea(this);
}

void FurnitureArea::SetFurnitureWithOffset(Furniture* furniture) {
    SetFurniture(furniture);
    furniture->Object()->SetPose(Object()->Position(), Object()->Rotation());
    furniture->Place();
}

void FurnitureArea::EnableEffect(bool isOn) {
    if (_testEffectObject) _testEffectObject->SetActive(isOn);
}

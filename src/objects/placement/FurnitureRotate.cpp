#include "objects/placement/FurnitureRotate.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/FurnitureMove.h"

void FurnitureRotate::Describe(Fields& fields) {
    fields("_rotateAmount", _rotateAmount);
}

void FurnitureRotate::OnCreate() {
    _furniture = Get<Furniture>();
}

void FurnitureRotate::OnEnable() {
    _furniture->OnInteract.Add(this, &FurnitureRotate::EnableRotateButton);
}

void FurnitureRotate::OnDisable() {
    _furniture->OnInteract.RemoveAll(this);
}

void FurnitureRotate::EnableRotateButton() {
    UIManager::EnableButton(true, UIManager::InGameUI()->RotateButton(), {this, &FurnitureRotate::Rotate});
}

void FurnitureRotate::Rotate() {
    // The next ray would turn a snapped piece back, but a place press in the same frame would come before it.
    if (!_furniture->FurnitureMove()->SnappedArea()) Object()->Rotate({0, static_cast<float>(_rotateAmount), 0});
}

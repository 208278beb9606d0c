/*
 * Adds three things to plain furniture: a point for customers to walk to, an opening sound for the
 * staff's can, and a customer list that is emptied whenever the summary's open event fires.
 */
#include "objects/furniture/TrashCan.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "service/day/SummaryManager.h"

void TrashCan::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_targetPoint", _targetPoint);
    fields("_isStaffTrashCan", _isStaffTrashCan);
}

void TrashCan::Init() {
    Furniture::Init();
    SummaryManager::OnOpenEvent().Add(this, &TrashCan::ListAllClear);
}

void TrashCan::OnEnable() {
    Furniture::OnEnable();
    OnEnabled.Add(this, &TrashCan::PlayOpenSound);
}

void TrashCan::OnDisable() {
    Furniture::OnDisable();
    OnEnabled.Remove(this, &TrashCan::PlayOpenSound);
}

std::vector<Vec3> TrashCan::Targets() const {
    // Without a target point of its own, the can's position serves instead.
    return {(_targetPoint ? _targetPoint.Get() : Object())->Position()};
}

void TrashCan::PlayOpenSound() {
    if (_isStaffTrashCan) SoundManager::Instance()->PlayFX(SoundId::Trash_Open);
}

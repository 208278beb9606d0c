/*
 * Looks up furniture areas by type in a list filled from the scene's fields. The other lookups and
 * both effect switches go through one search, so an unknown type simply behaves like a type
 * without areas.
 */
#include "objects/placement/AreaManager.h"

#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"
#include "objects/placement/FurnitureArea.h"

void CollectedFurnitureArea::Describe(Fields& fields) {
    fields.Required("_type", _type);
    fields("_areaList", _areaList);
}

void AreaManager::Describe(Fields& fields) {
    fields("_furnitureAreas", _furnitureAreas);
}

const std::vector<Ref<FurnitureArea>>& AreaManager::AreasOf(FurnitureType type) const {
    // Static, because the result is returned by reference and must outlive the call.
    static const std::vector<Ref<FurnitureArea>> none;
    const auto entry = std::ranges::find(_furnitureAreas, type, &CollectedFurnitureArea::_type);
    return entry == _furnitureAreas.end() ? none : entry->_areaList;
}

FurnitureArea* AreaManager::GetFurnitureArea(FurnitureType type, int index) const {
    const auto& areas = AreasOf(type);
    return index >= 0 && index < std::ssize(areas) ? areas[index].Get() : nullptr;
}

FurnitureArea* AreaManager::GetEmptyArea(FurnitureType type) const {
    for (FurnitureArea* area : AreasOf(type))
        if (area->Object()->IsActive() && !area->CurrentFurniture()) return area;
    return nullptr;
}

void AreaManager::EnableTypeEffect(FurnitureType type) {
    // Where pieces may stand anywhere, no area is worth pointing out.
    if (GameManager::Instance()->FreeFurnitureMove()) return;
    for (FurnitureArea* area : AreasOf(type))
        if (area->CheckPlaceableArea(type)) area->EnableEffect(true);
}

void AreaManager::DisableTypeEffects(FurnitureType type) {
    // Unlike the switching on, this doesn't test for free areas: the one just filled would fail
    // that test and stay lit.
    for (FurnitureArea* area : AreasOf(type)) area->EnableEffect(false);
}

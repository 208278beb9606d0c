/*
 * Hands the plates to the base station as its containers, and links fetching a patty to the
 * markers on those plates that can take it.
 */
#include "kitchen/grill/Grill.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/grill/GrillContainer.h"
#include "kitchen/station/RawSupply.h"

void Grill::Describe(Fields& fields) {
    Cooker::Describe(fields);
    fields.Required("_grillContainers", _grillContainers);
    _containers.assign(_grillContainers.begin(), _grillContainers.end());
}

void Grill::ResetIngredientCategoryType() {
    Cooker::ResetIngredientCategoryType();
    // A plate that still holds patties keeps its cooked effect.
    for (GrillContainer* plate : _grillContainers)
        if (plate->IngredientCount() == 0) plate->Timer()->DisableCookedVFX();
}

void Grill::FetchPatty(IngredientContainer* source, bool isEnableTrigger) {
    if (!source) return Util::SimpleTM::SimpleToastMessage::Show("There is no Patty!!");
    // A failed take ends here without a toast from this method, and no marker lights up.
    if (!RawSupply::TakeFrom(*source, isEnableTrigger)) return;
    for (int i = 0; i < std::ssize(_grillContainers); ++i)
        if (CheckGrillForPlacement(i)) _grillContainers[i]->EnableOutlines();
}

void Grill::DisableOutlines() {
    for (GrillContainer* plate : _grillContainers) plate->DisableOutlines();
}

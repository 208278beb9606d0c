#pragma once

#include "kitchen/station/Cooker.h"

class GrillContainer;

/// Turns raw patties into cooked ones, a plate at a time. Nothing burns. Only the plates' counts are saved, so
/// every patty is raw again after a restart.
class Grill : public Cooker {
public:
    Grill() : Cooker("Tap to use grill") {}

    void Describe(Fields& fields) override;
    /// Also stops an empty plate from steaming.
    void ResetIngredientCategoryType() override;

    bool CheckGrillForPlacement(int index) const { return CheckForPlacement(index); }
    const std::vector<Ref<GrillContainer>>& GrillContainers() const { return _grillContainers; }

    /// Takes a raw patty from a fridge's container, or says that there is none, and marks where it can go.
    void FetchPatty(IngredientContainer* source, bool isEnableTrigger);
    void DisableOutlines();

private:
    std::vector<Ref<GrillContainer>> _grillContainers;
};

#pragma once

#include "kitchen/station/StockedStation.h"

class CookerContainer;

/// The grill or the fryer: a station each of whose containers cooks one batch, on a timer of its own.
class Cooker : public StockedStation {
public:
    /// Everything comes back raw.
    void Load(const ::StorableFurnitureData& data) override;
    void UpdateButtons() override;
    /// Empty containers take raw ingredients again.
    virtual void ResetIngredientCategoryType();
    /// Stops the looped sound once nothing cooks.
    void CheckAudio();

    /// Null outside the containers.
    CookerContainer* ContainerAt(int index) const;
    /// Its occupied slots; -1 outside the containers.
    int GetIngredientCount(int index) const;
    /// The container exists and holds nothing cooked.
    bool CheckForPlacement(int index) const;

    /// The top ingredient of the first container with a cooked one goes into the hands, if they have room.
    /// False when nothing is cooked.
    bool OfferCooked(IngredientType type);

protected:
    using StockedStation::StockedStation;
};

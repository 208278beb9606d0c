#pragma once

#include "kitchen/ingredients/IngredientContainer.h"
#include "objects/furniture/Furniture.h"
#include "objects/furniture/IIngredientContainer.h"

/// What the stand, the grill, the fryer and the dispenser share: containers and finished foods whose counts are saved,
/// a hint while they have the focus, and a tap that docks the player.
class StockedStation : public Furniture, public IIngredientContainer {
public:
    void Init() override;
    void Enable() override;
    void Disable() override;
    void OnPointerUp() override;
    void Save() override;
    /// Refills the containers as far as they have room. The food counts start from 0, for an override to rebuild.
    void Load(const ::StorableFurnitureData& data) override;

    IngredientContainer* GetContainer(IngredientCategoryType categoryType, IngredientType ingredientType,
                                      bool findEmptyPlace) override;
    const std::vector<Ref<IngredientContainer>>& Containers() const { return _containers; }

    /// Counts a finished food in, or out, and saves.
    void StoreFood(FoodType type);
    void RemoveFood(FoodType type);

    /// Recolours the buttons that show whether there is work to start, if it has any.
    virtual void UpdateButtons() {}

protected:
    explicit StockedStation(const char* hint) : _hint(hint) {}

    /// 0 for an entry that is missing or negative.
    static int SavedCount(const std::vector<int>& counts, int index);

    std::vector<Ref<IngredientContainer>> _containers;

private:
    void NoteCounts();

    const char* _hint;
    /// How many containers it has.
    int _count = 0;
};

#pragma once

#include "core/common/Enums.h"
#include "core/game/SingletonBaseBehaviour.h"

/// Delivers purchases as boxes, each on top of whatever lies at the delivery spot.
class BoxSpawnManager : public SingletonBaseBehaviour<BoxSpawnManager> {
public:
    void Describe(Fields& fields) override;

    /// `amount` counts boxes.
    void SpawnIngredientBox(Common::Enums::IngredientType ingredientType, int amount);
    void SpawnFurnitureBox(Common::Enums::FurnitureType furnitureType, int amount);
    /// Boxes that were there from the start: they get no arrow and are not counted as arrivals.
    void SpawnIngredientBoxAtPoint(Common::Enums::IngredientType ingredientType, Vec3 point, int amount);

    Vec3 FindPlaceableSpot() const { return FindPlaceableSpot(_spawningSpot->Position()); }
    Vec3 FindPlaceableSpot(Vec3 targetPos) const;

private:
    void SpawnOneIngredientBox(Common::Enums::IngredientType ingredientType, Vec3 point, bool makeNavArrow);

    Ref<SceneObject> _spawningSpot;
    LayerMask _checkingLayerMask;
};

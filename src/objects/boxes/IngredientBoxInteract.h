#pragma once

#include "core/Types.h"

class BoxFridge;
class Furniture;
class Ingredient;
class IngredientBox;
class IngredientContainer;

/// Aims the held ingredient box beside it. The place button moves one piece into the station in view, or the whole
/// box into the fridge in view.
class IngredientBoxInteract : public Component {
public:
    void RayHit();
    void RayMiss();
    void Place();
    void Throw();
    void ThrowOut();
    void UpdateItemCount();

    /// What the box was last aimed at.
    Furniture* TargetFurniture() const { return _currentTargetFurniture; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Forgets all but the target furniture, and puts the buttons back as for a box aimed at nothing.
    void Init();
    void InitPlacingDatas();
    void InitTakingDatas();
    /// The target's container with room for this box's ingredient, or null.
    IngredientContainer* GetContainer() const;
    void SetTargets(IngredientContainer* container);
    void CheckTargetContainer(IngredientContainer* container);
    void CheckEmptyPlace(IngredientContainer* container);
    void StoreInFridge();
    void MovePiece();

    Ref<IngredientBox> _box;
    Ref<Furniture> _currentTargetFurniture;
    Ref<BoxFridge> _boxFridge;
    Ref<IngredientContainer> _currentTargetContainer;
    Ref<SceneObject> _currentTargetAnchor;
    int _currentTargetContainerIndex = -1;
    Ref<Ingredient> _currentIngredientInBox;
    int _currentIngredientIndexInBox = -1;

    // The move that would bring the target's top piece back into the box.
    Ref<Ingredient> _currentIngredientFromTarget;
    int _currentIngredientIndexFromTarget = -1;
    Ref<SceneObject> _currentEmptyAnchor;
    int _currentEmptyIndex = -1;
};

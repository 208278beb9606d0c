#pragma once

#include "player/hands/PlaceHandler.h"

class IIngredientContainer;
class IInteractable;
class Ingredient;
class IngredientContainer;
class PlaceableObject;
class PlayerHandContainer;
class PlayerInteract;

/// Fits the place button to the object in focus, and puts things down from the hands.
class PlayerPlaceHandler : public PlaceHandler {
public:
    void Enable() override;
    void Disable() override;
    void Place() override;

    /// The item leaves the hands and flies to a pose under `parent`.
    bool PlaceObject(PlaceableObject* item, SceneObject* parent, Vec3 targetPosition, Quat targetRotation,
                     Action<> afterAction = {});
    void PlaceObjectFoundIndex(Ingredient* ingredient, IngredientContainer* container, int targetIndex,
                               Action<> afterAction = {});
    void PlaceObjectAtEmptyPlace(Ingredient* ingredient, IngredientContainer* container);
    void EnablePlaceButton(bool enabled, IInteractable* object);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Remembers the first carried kind of ingredient that this furniture has room for.
    bool CheckIngredientContainer(bool enabled, IInteractable* object);
    void LetGo(PlaceableObject* item);
    void ForgetTarget();

    Ref<PlayerHandContainer> _handContainer;
    Ref<PlayerInteract> _playerInteract;
    Ref<IIngredientContainer> _ingredientContainerFurniture;
    Ref<Ingredient> _currentIngredient;
    Ref<IngredientContainer> _ingredientContainer;
};

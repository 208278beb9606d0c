#pragma once

#include "player/hands/TakeHandler.h"

class IIngredientContainer;
class IInteractable;
class Ingredient;
class IngredientContainer;
class PlaceableObject;
class Player;
class PlayerHandContainer;

/// Fits the take button to the object in focus, and lifts things into the hands.
class PlayerTakeHandler : public TakeHandler {
public:
    void Disable() override;
    void Enable() override;
    void Take() override;

    /// False if it is carried already or the hands are full. With its trigger on, it can be tapped in the hands.
    bool TakeObject(PlaceableObject* item, bool isEnableTrigger);
    void EnableTakeButton(bool enabled, IInteractable* object);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Remembers the first kind of ingredient that the furniture in focus has to give.
    bool CheckIngredientContainer(bool enabled);
    void ForgetItem();

    Ref<Player> _player;
    Ref<PlayerHandContainer> _handContainer;
    Ref<IInteractable> _prevInteractable;
    Ref<PlaceableObject> _placeable;
    Ref<IIngredientContainer> _ingredientContainerFurniture;
    Ref<Ingredient> _currentIngredient;
    Ref<IngredientContainer> _ingredientContainer;
};

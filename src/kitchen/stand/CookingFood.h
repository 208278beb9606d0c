#pragma once

#include "kitchen/food/Food.h"

namespace Engine {
class PointerTrigger;
}
class Bread;
class CookingStand;
class CookingStandInteract;

/// A place on the stand where a burger is built; its ingredients are the stack so far. The second bun closes the
/// stack, and when it has landed the stack becomes a finished burger or goes back into the containers.
class CookingFood : public Food {
public:
    /// A layer has landed. Those who listened when it took off are told.
    Event<> AfterAction;

    void Describe(Fields& fields) override;
    void Init() override;
    /// Hand mode: makes `Click` all that a tap on the place does.
    void InitializeEventTrigger();

    /// Hand mode: a tap on the place.
    void Click();
    /// Whether a finished burger waits here to be taken.
    bool TakeFood() const { return _food != nullptr; }
    void AddIngredient();
    void SomeoneTakeFood();

    void StackIngredient(Ingredient* ingredient, bool handMode);
    /// The top of the stack, in the place's space.
    Vec3 GetPlaceablePoint() const;
    void CheckRecipes();
    void CompleteRecipe(const Common::Recipe* recipe);
    void CopyFood();
    /// Every layer goes back to its container.
    void Reset();
    void PlayStackingSound();

    /// The closing bun is in the air and the containers are locked.
    bool IsChecking() const { return _isChecking; }
    bool IsFoundRecipe() const { return _isFoundRecipe; }
    /// The finished burger that waits here in hand mode.
    Food* FinishedFood() const { return _food; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shows the right half of a bun, and tells whether it closes the burger.
    bool StackBread(Bread& bread);
    bool IsWarmerClosedTo(const Common::Recipe* recipe) const;

    Ref<CookingStandInteract> _cookingStandInteract;
    Ref<CookingStand> _cookingStand;
    Ref<Engine::PointerTrigger> _eventTrigger;
    /// Seconds of a layer's flight.
    float _ingredientDuration = 0.1f;
    /// What the height probe hits: the place's surface and the stacked layers.
    LayerMask _checkingLayerMask;
    Ref<Food> _food;
    bool _isFirstBread = true;
    bool _isFoundRecipe = false;
    bool _isChecking = false;
};

/*
 * Turns clicks on a stand's container into moves of an ingredient, either straight onto the food
 * or into the player's hand and back. Both ways obtain it through the stand's Lend, which may give
 * null. In hand mode the stand remembers the ingredient and its container, and that record decides
 * who puts it back.
 */
#include "kitchen/stand/CookingContainerInteract.h"

#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

void CookingContainerInteract::Describe(Fields& fields) {
    fields("_ingredientDuration", _ingredientDuration);
}

void CookingContainerInteract::OnCreate() {
    _cookingStandContainer = Get<CookingStandContainer>();
    _cookingStand = Object()->GetInParents<CookingStand>();
}

void CookingContainerInteract::OnEnable() {
    // The mode is read only here, so a change of mode takes effect at the next enabling.
    if (_cookingStand->CookingMode() == CookingMode::DirectToStack) {
        _cookingStandContainer->OnClick.Add(this, &CookingContainerInteract::PlaceIngredientDirectly);
    } else if (_cookingStand->CookingMode() == CookingMode::Hand) {
        _cookingStandContainer->OnClick.Add(this, &CookingContainerInteract::TakeToHand);
        _cookingStand->OnReset.Add(this, &CookingContainerInteract::ReturnIngredientFromHand);
        _cookingStand->OnLeave.Add(this, &CookingContainerInteract::ReturnIngredientFromHand);
    }
}

void CookingContainerInteract::OnDisable() {
    // Clears all three events without asking the mode, so nothing stays subscribed if the mode has
    // changed since.
    _cookingStandContainer->OnClick.RemoveAll(this);
    _cookingStand->OnReset.RemoveAll(this);
    _cookingStand->OnLeave.RemoveAll(this);
}

void CookingContainerInteract::PlaceIngredientDirectly() {
    // Checked before lending, so that no ingredient leaves its slot without a place to go to.
    if (_cookingStand->FoodPlaces().empty()) return;
    Ingredient* ingredient = _cookingStand->Lend(_cookingStandContainer, _cookingStandContainer->GetIngredientIndex());
    if (!ingredient) return;
    _cookingStand->FoodPlaces().front()->StackIngredient(ingredient, false);
    Engine::Haptics::Tap();
}

void CookingContainerInteract::TakeToHand() {
    // With a full hand no new ingredient is taken. If the held one came from another container,
    // this click does nothing.
    if (_cookingStand->CurrentIngredientOnPlayerHand()) return ReturnIngredientFromHand();
    if (Player::Current()->PlayerInteract()->IsInteracting())
        MoveIngredient(_cookingStandContainer->GetIngredientIndex());
}

void CookingContainerInteract::MoveIngredient(int index) {
    Ingredient* ingredient = _cookingStand->Lend(_cookingStandContainer, index);
    if (!ingredient) return;
    ingredient->Grab();
    ingredient->PlaceWithChildren(ChangeTiming::Grab, {}, {}, Player::Current()->HandAnchor(), _ingredientDuration);
    _cookingStand->HoldOnPlayerHand(ingredient, _cookingStandContainer);
}

void CookingContainerInteract::ReturnIngredientFromHand() {
    Ingredient* ingredient = _cookingStand->CurrentIngredientOnPlayerHand();
    // The component of each container hears the stand's reset and leave events; this test lets
    // only the one of origin act.
    if (!ingredient || _cookingStand->CurrentContainer() != _cookingStandContainer) return;
    _cookingStand->SetIngredient(ingredient);
    _cookingStand->InitIngredientOnPlayerHand();
}

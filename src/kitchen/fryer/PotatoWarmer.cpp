/*
 * Turns loose fries into packed portions and refills both storages during a load. Packing takes
 * one fry off the pile and puts one pooled portion on the shelf. While the warmer is enabled, the
 * shelf's events are raised again as its own; the pile's events are not passed on.
 */
#include "kitchen/fryer/PotatoWarmer.h"

#include "core/common/StringConstant.h"
#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientStorage.h"

using Util::SimpleTM::SimpleToastMessage;

void PotatoWarmer::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields.Required("_ingredientStorage", _ingredientStorage);
    fields.Required("_foodStorage", _foodStorage);
}

void PotatoWarmer::OnEnable() {
    Furniture::OnEnable();
    _foodStorage->OnStoreFood.Add(this, [this](FoodType type) { OnStoreFood(type); });
    _foodStorage->OnRemoveFood.Add(this, [this](FoodType type) { OnRemoveFood(type); });
}

void PotatoWarmer::OnDisable() {
    Furniture::OnDisable();
    _foodStorage->OnStoreFood.RemoveAll(this);
    _foodStorage->OnRemoveFood.RemoveAll(this);
}

void PotatoWarmer::OnPointerUp() {
    Furniture::OnPointerUp();
    Enter();
}

void PotatoWarmer::Package() {
    // The pile, the shelf and the pool are all checked before anything changes, so a refusal costs
    // no fry. If the pile is empty and the shelf is full, only the empty pile is reported.
    if (_ingredientStorage->IsEmptyStorage()) return SimpleToastMessage::Show("<color=red>There is no fried!!");
    if (_foodStorage->IsFullStorage()) return SimpleToastMessage::Show("<color=red>Fried Storage is Full!!");
    Food* portion = Food::FromPool(FoodType::FrenchFries);
    if (!portion) return;

    SimpleToastMessage::Show("Package!!");
    InteractionLogger::LogInteraction(InteractionCategory::Food, InteractionAction::Make, FoodType::FrenchFries);
    _ingredientStorage->RemoveTopIngredient();
    portion->AnimateTrigger(StringConstant::Animation::General::PACKAGE);
    // Here isStore is true, unlike in FillFried, whose portions must not raise the store event.
    _foodStorage->StoreFood(portion, /*isUseRigidbody=*/false, /*isImmediately=*/true, /*isAnimate=*/false,
                            /*isStore=*/true);
    SoundManager::Instance()->PlayFX(SoundId::Fried_Packaging);
}

Ingredient* PotatoWarmer::FillPotato() {
    // Tested before the pool is asked, so that no fry is borrowed without a place to put it. An
    // empty pool gives null as well.
    if (_ingredientStorage->IsFullStorage()) return nullptr;
    Ingredient* fry = Ingredient::FromPool(IngredientCategoryType::Main, IngredientType::Fried);
    if (!fry) return nullptr;
    // The physics stay off while the pile is built up; the fryer's Load loosens the fries together
    // afterwards.
    fry->SetRigidbodyForPieces(false);
    _ingredientStorage->StoreIngredient(fry, /*isUseRigidbody=*/false, /*isImmediately=*/true);
    return fry;
}

// False can also mean that the pool had no portion or that the shelf refused it, so a caller's
// loop ends in each case.
bool PotatoWarmer::FillFried() {
    if (_foodStorage->IsFullStorage()) return false;
    Food* portion = Food::FromPool(FoodType::FrenchFries);
    return portion && _foodStorage->StoreFood(portion, /*isUseRigidbody=*/false, /*isImmediately=*/true,
                                              /*isAnimate=*/false, /*isStore=*/false);
}

int PotatoWarmer::GetPotatoAmount() const {
    return _ingredientStorage->Count();
}

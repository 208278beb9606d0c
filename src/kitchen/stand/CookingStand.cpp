/*
 * Keeps account of ingredients that leave the trays while a burger is built, and refills the
 * warmer when a save is loaded. Lend empties a slot and opens an entry in _loans. SetIngredient
 * closes that entry by putting the ingredient back, UseUp by lowering the lender's count. In
 * between, the slot is empty but the lender's count has not been lowered here. The tap colliders
 * and the record of what the player holds are switched here too, for other classes to call.
 */
#include "kitchen/stand/CookingStand.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

void CookingStand::Describe(Fields& fields) {
    StockedStation::Describe(fields);
    fields("_cookingMode", _cookingMode);
    fields("_ingredientContainers", _ingredientContainers);
    fields("_foodPlaces", _foodPlaces);
    fields.Required("_burgerWarmer", _burgerWarmer);
    // The base class works on _containers, so the list is copied there, and only after the line
    // above has dealt with _ingredientContainers. Both lists then share one order and one set of
    // indices.
    _containers.assign(_ingredientContainers.begin(), _ingredientContainers.end());
}

void CookingStand::OnEnable() {
    StockedStation::OnEnable();
    _burgerWarmer->OnStoreFood.Add(this, &CookingStand::StoreFood);
    _burgerWarmer->OnRemoveFood.Add(this, &CookingStand::RemoveFood);
    OnMove.Add(this, &CookingStand::HoldBurgersWhileCarried);
    OnPlace.Add(this, &CookingStand::HoldBurgersWhileCarried);
}

void CookingStand::OnDisable() {
    StockedStation::OnDisable();
    _burgerWarmer->OnStoreFood.RemoveAll(this);
    _burgerWarmer->OnRemoveFood.RemoveAll(this);
    // Takes off just this handler, so any other that the stand has registered on its own events
    // stays.
    OnMove.Remove(this, &CookingStand::HoldBurgersWhileCarried);
    OnPlace.Remove(this, &CookingStand::HoldBurgersWhileCarried);
}

// Serves both the move and the place event by reading IsMoving(), so that flag must already have
// its new value when either event fires. The burgers are kinematic while the stand is carried and
// go back to normal physics once it is placed.
void CookingStand::HoldBurgersWhileCarried() {
    for (Food* burger : _burgerWarmer->Foods()) burger->SetRigidbodyKinematic(IsMoving());
}

void CookingStand::Load(const ::StorableFurnitureData& data) {
    StockedStation::Load(data);
    RestoreBurgers(data.FoodCounts);
}

void CookingStand::RestoreBurgers(const std::vector<int>& savedCounts) {
    // A warmer can be saved overfull: a burger in flight takes no room, and after closing time none is turned away.
    const int room = 2 * _burgerWarmer->MaxCapacity();
    // The index doubles as the FoodType value, so _foodCounts and the saved counts must both be
    // ordered by that enum.
    for (int i = 0; i < std::ssize(_foodCounts); ++i) {
        const Common::Recipe* recipe = FoodManager::Instance()->GetRecipe(static_cast<FoodType>(i));
        if (!recipe || recipe->FoodCategoryType() != FoodCategoryType::Burger) continue;
        // Tops up from the present count to the saved one: with 1 counted and 3 saved, two burgers
        // are made. The room is shared by all recipes, so with a capacity of 4 the loop stops at 8
        // burgers and later types may get none.
        for (; _foodCounts[i] < SavedCount(savedCounts, i) && _burgerWarmer->Count() < room; ++_foodCounts[i]) {
            Food* burger = Food::FromPool(recipe->FoodType());
            // Leaving here skips the increment, so the count covers just the burgers that were
            // really made.
            if (!burger) break;
            burger->AutoMakeBurger();
            _burgerWarmer->ForceStoreFood(burger, true, true, false, false);
            burger->DOScale(StoredBurgerScale);
        }
    }
}

CookingStandContainer* CookingStand::GetCookingContainer(Category categoryType, Kind ingredientType,
                                                         bool findEmptyPlace) const {
    return IngredientContainer::FindIn(_ingredientContainers, categoryType, ingredientType, findEmptyPlace);
}

CookingStandContainer* CookingStand::GetContainer(Category categoryType, Kind ingredientType) const {
    for (CookingStandContainer* container : _ingredientContainers)
        if (container->Accepts(categoryType, ingredientType)) return container;
    return nullptr;
}

// Has no early return, because each container of another kind must be switched off. If two
// containers match, the second is returned. The last parameter has no effect.
CookingStandContainer* CookingStand::GetContianerWhileDisableOthers(Category categoryType, Kind ingredientType,
                                                                    bool /*findEmptyPlace*/) {
    CookingStandContainer* last = nullptr;
    for (CookingStandContainer* container : _ingredientContainers) {
        if (!container->Accepts(categoryType, ingredientType)) {
            container->SetTrigger(false);
            continue;
        }
        // A matching container that fails this test keeps the trigger state it had, and can still
        // be the one returned.
        if (container->HasSlot(false)) container->SetTrigger(true);
        last = container;
    }
    return last;
}

// An empty slot gives null and opens no loan, so callers must check the result.
Ingredient* CookingStand::Lend(CookingStandContainer* container, int index) {
    Ingredient* ingredient = container->GetIngredientWithIndex(index);
    if (!ingredient) return nullptr;
    container->SetIngredientWithIndex(index, nullptr);
    // It may still be on its way into the slot.
    ingredient->ComeToRest();
    // Example: a tray counting 5 lends 2, so LentCount gives 2 while the count stays 5. After one
    // UseUp the count is 4 and LentCount 1.
    _loans.push_back({ingredient, container});
    return ingredient;
}

// Matches by pointer and removes the entry, so a second call for the same loan gives null and
// cannot lower a count twice.
CookingStandContainer* CookingStand::EndLoan(const Ingredient* ingredient) {
    const auto loan = std::ranges::find_if(_loans, [=](const Loan& entry) { return entry.ingredient == ingredient; });
    if (loan == _loans.end()) return nullptr;
    // Copied out first, because erasing invalidates the iterator.
    CookingStandContainer* lender = loan->lender;
    _loans.erase(loan);
    return lender;
}

void CookingStand::SetIngredient(Ingredient* ingredient) {
    // The loan ends whether or not a slot is found below. A lender is preferred to any other
    // container, even if another one has room.
    CookingStandContainer* lender = EndLoan(ingredient);
    auto* container = lender ? lender : GetCookingContainer(ingredient->CategoryType(), ingredient->Type(), true);
    ingredient->ComeToRest();
    if (!container || !container->SetIngredientAtEmptyPosition(ingredient)) {
        // The lender still counts this ingredient, so its count must drop before the ingredient
        // goes to the pool. An ingredient that was not lent has no such count to correct.
        if (lender) lender->SetIngredientCount(lender->IngredientCount() - 1);
        ingredient->Release();
    }
    Save();
}

// Does nothing for an ingredient without a loan. It neither saves nor releases the ingredient, so
// both are left to the caller.
void CookingStand::UseUp(Ingredient* ingredient) {
    if (auto* lender = EndLoan(ingredient)) lender->SetIngredientCount(lender->IngredientCount() - 1);
}

int CookingStand::LentCount(const CookingStandContainer* container) const {
    return static_cast<int>(std::ranges::count_if(_loans, [=](const Loan& loan) { return loan.lender == container; }));
}

// Moves no ingredient itself: the work of returning them belongs to whoever listens to OnReset.
void CookingStand::ResetCookingStand() {
    SoundManager::Instance()->PlayFX(SoundId::Reset);
    OnReset();
}

void CookingStand::SetContainerTriggers(bool isEnabled) {
    for (CookingStandContainer* container : _ingredientContainers) container->SetTrigger(isEnabled);
}

// Must be paired with InitIngredientOnPlayerHand, which lifts the block on interaction that is set
// here.
void CookingStand::HoldOnPlayerHand(Ingredient* ingredient, CookingStandContainer* container) {
    _currentIngredientOnPlayerHand = ingredient;
    _currentContainer = container;
    Player::Current()->PlayerInteract()->DisableInteract(true);
}

// Clears the record only. The ingredient stays where it is and its loan stays open until
// SetIngredient or UseUp ends it.
void CookingStand::InitIngredientOnPlayerHand() {
    _currentIngredientOnPlayerHand = nullptr;
    _currentContainer = nullptr;
    Player::Current()->PlayerInteract()->DisableInteract(false);
}

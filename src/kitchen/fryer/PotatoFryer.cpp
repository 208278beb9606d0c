/*
 * Joins the baskets, the pile of loose fries and the warmer into one station with one record.
 * Changes to the pile lead to a save, and a fry taken from it can also make waiting baskets tip
 * into the freed room. Moving the fryer stills the fries and hangs the warmer under it; placing it
 * sets both free again.
 */
#include "kitchen/fryer/PotatoFryer.h"

#include "engine/assets/Fields.h"
#include "kitchen/fryer/FryerContainer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientStorage.h"

void PotatoFryer::Describe(Fields& fields) {
    Cooker::Describe(fields);
    fields.Required("_fryerContainers", _fryerContainers);
    fields.Required("_potatoWarmer", _potatoWarmer);
    fields.Required("_friedIngredientWarmer", _friedIngredientWarmer);
    // The copy follows the binding of the baskets, because before that there is nothing to copy.
    _containers.assign(_fryerContainers.begin(), _fryerContainers.end());
}

void PotatoFryer::Init() {
    Cooker::Init();
    IngredientMainCounts = {_friedIngredientWarmer->Count()};
}

void PotatoFryer::OnEnable() {
    Cooker::OnEnable();
    _friedIngredientWarmer->OnStoreIngredient.Add(this, [this](IngredientType type) { StoreIngredient(type); });
    _friedIngredientWarmer->OnRemoveIngredient.Add(this, &PotatoFryer::RemoveIngredient);
    _potatoWarmer->OnStoreFood.Add(this, &PotatoFryer::StoreFood);
    _potatoWarmer->OnRemoveFood.Add(this, &PotatoFryer::RemoveFood);
    OnMove.Add(this, &PotatoFryer::SetWarmerParent);
    OnPlace.Add(this, &PotatoFryer::FreeWarmer);
}

void PotatoFryer::OnDisable() {
    Cooker::OnDisable();
    OnMove.Remove(this, &PotatoFryer::SetWarmerParent);
    OnPlace.Remove(this, &PotatoFryer::FreeWarmer);
    // Everything below reaches the warmer or its storages, so an empty warmer reference ends the
    // cleanup here.
    if (!_potatoWarmer) return;
    _friedIngredientWarmer->OnStoreIngredient.RemoveAll(this);
    _friedIngredientWarmer->OnRemoveIngredient.RemoveAll(this);
    _potatoWarmer->OnStoreFood.RemoveAll(this);
    _potatoWarmer->OnRemoveFood.RemoveAll(this);
    // A fryer that goes back to its pool takes the warmer with it.
    if (!Object()->IsActive()) SetWarmerParent();
}

void PotatoFryer::Save() {
    IngredientMainCounts = {_friedIngredientWarmer->Count()};
    Cooker::Save();
}

void PotatoFryer::Load(const ::StorableFurnitureData& data) {
    constexpr int PORTIONS = static_cast<int>(FoodType::FrenchFries);
    // Both targets are copied out before the base class loads, so nothing that happens during
    // loading can move the limits of the loops below.
    const int fries = SavedCount(data.IngredientMainCounts, 0);
    const int portions = SavedCount(data.FoodCounts, PORTIONS);
    Cooker::Load(data);

    // The first refusal ends the refill. With 12 fries saved and room for 10, the pile stops at 10
    // and the count taken below becomes 10.
    for (int i = 0; i < fries; ++i)
        if (!_potatoWarmer->FillPotato()) break;
    LetFriesTumble(true);
    // Taken from the pile itself rather than from the record. The portions in the next loop are
    // counted by hand, because FillFried raises no store event.
    IngredientMainCounts = {_friedIngredientWarmer->Count()};
    while (_foodCounts[PORTIONS] < portions && _potatoWarmer->FillFried()) ++_foodCounts[PORTIONS];
}

bool PotatoFryer::HasRoomForFries() const {
    return !_friedIngredientWarmer->IsFullStorage();
}

bool PotatoFryer::StoreIngredient(Ingredient* ingredient) {
    return _friedIngredientWarmer->StoreIngredient(ingredient, false, false);
}

void PotatoFryer::SetWarmerParent() {
    // A warmer that already hangs here needs nothing, as when the fryer is disabled while being
    // carried.
    if (_potatoWarmer->Object()->Parent() == Object()) return;
    LetFriesTumble(false);
    _potatoWarmer->Object()->SetParent(Object());
}

void PotatoFryer::FreeWarmer() {
    _potatoWarmer->Object()->SetParent(nullptr);
    _potatoWarmer->SetFurnitureArea(FurnitureArea());
    LetFriesTumble(true);
    ResetOutlineComponent();
}

void PotatoFryer::LetFriesTumble(bool isLoose) {
    for (Ingredient* fry : _friedIngredientWarmer->Ingredients())
        if (fry && !fry->IsFlying()) fry->SetRigidbodyForPieces(isLoose);
}

void PotatoFryer::StoreIngredient(IngredientType) {
    Save();
}

void PotatoFryer::RemoveIngredient(IngredientType) {
    // Room is tested again for each basket, since an earlier one may have used it up. A basket
    // that is still cooking or has nothing cooked is passed over.
    for (FryerContainer* basket : _fryerContainers)
        if (HasRoomForFries() && !basket->IsCooking() && basket->CookedCount() > 0) basket->TipIntoWarmer();
    Save();
}

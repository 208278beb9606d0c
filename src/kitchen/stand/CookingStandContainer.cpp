/*
 * Turns a tap on a tray into an event, provided the player's hands are empty, and finds the slot
 * to take from next. The stand is looked up among the parents in Init, and the slot search needs
 * it to see what lies on the food places.
 */
#include "kitchen/stand/CookingStandContainer.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"

void CookingStandContainer::Describe(Fields& fields) {
    IngredientContainer::Describe(fields);
    fields.Required("_eventTriggerPair", _eventTriggerPair);
    fields.Operation("Click", this, &CookingStandContainer::Click);
}

void CookingStandContainer::Init() {
    IngredientContainer::Init();
    _cookingStand = Object()->GetInParents<CookingStand>();
}

void CookingStandContainer::Click() {
    if (Player::Current()->PlayerHandContainer()->IsEmpty()) OnClick();
}

// Searches from the highest slot down. With slots 0 to 2 filled and the ingredient of slot 2 on a
// place, the result is 1.
int CookingStandContainer::GetIngredientIndex() const {
    for (int i = ContainerCapacity() - 1; i >= 0; --i) {
        const Ingredient* ingredient = GetIngredientWithIndex(i);
        const auto holdsIt = [ingredient](const CookingFood* place) {
            return std::ranges::count(place->Ingredients(), ingredient, &Ref<Ingredient>::Get) > 0;
        };
        // The null test comes first, so empty slots are passed over without searching the places.
        if (ingredient && std::ranges::none_of(_cookingStand->FoodPlaces(), holdsIt)) return i;
    }
    return -1;
}

void CookingStandContainer::SetTrigger(bool isEnabled) {
    _eventTriggerPair.Colldier()->SetEnabled(isEnabled);
}

/*
 * Runs the containers of a cooking station by index and hands cooked food to the player. A
 * container's category tells what it takes: Sub for raw, Main once a batch has started. The timers
 * ask here whether their container is clear and filled before they start.
 */
#include "kitchen/station/Cooker.h"

#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/station/CookTimer.h"
#include "kitchen/station/CookerContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerTakeHandler.h"

void Cooker::Load(const ::StorableFurnitureData& data) {
    // Done before the base class loads, so that empty containers left on Main by a batch are back
    // on Sub by then.
    ResetIngredientCategoryType();
    StockedStation::Load(data);
}

void Cooker::UpdateButtons() {
    // The loop ends at the first null, which ContainerAt gives just past the last container.
    for (int i = 0; const CookerContainer* container = ContainerAt(i); ++i) container->Timer()->UpdateButtonStatus();
}

void Cooker::ResetIngredientCategoryType() {
    for (IngredientContainer* container : _containers)
        if (container->IngredientCount() == 0) container->SetCategoryType(IngredientCategoryType::Sub);
}

void Cooker::CheckAudio() {
    // The containers share one looped sound, so a single running timer is enough to keep it.
    for (int i = 0; const CookerContainer* container = ContainerAt(i); ++i)
        if (container->Timer()->IsCooking()) return;
    StopAudioClip();
}

CookerContainer* Cooker::ContainerAt(int index) const {
    // The cast is unchecked, so every entry in _containers must be a CookerContainer.
    return index >= 0 && index < std::ssize(_containers) ? static_cast<CookerContainer*>(_containers[index].Get())
                                                         : nullptr;
}

int Cooker::GetIngredientCount(int index) const {
    const CookerContainer* container = ContainerAt(index);
    return container ? container->OccupiedCount() : -1;
}

bool Cooker::CheckForPlacement(int index) const {
    const CookerContainer* container = ContainerAt(index);
    return container && container->CookedCount() == 0;
}

bool Cooker::OfferCooked(IngredientType type) {
    IngredientContainer* container = GetContainer(IngredientCategoryType::Main, type, false);
    if (!container) return false;

    const int slot = container->GetTopOfIngredientIndex();
    Ingredient* top = container->GetIngredientWithIndex(slot);
    // The slot is cleared only after the hands have accepted the ingredient; if they refuse, it
    // stays where it is.
    if (top && Player::Current()->PlayerTakeHandler()->TakeObject(top, false)) {
        container->RemoveIngredient(slot);
        UpdateButtons();
        Save();
    }
    // True even when the hands refused, since the result tells whether cooked food was found, not
    // whether it was taken.
    return true;
}

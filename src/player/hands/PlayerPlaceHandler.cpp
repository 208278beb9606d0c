/*
 * Switches the place button with the focus and moves items from the hands into furniture. A focus
 * change leads through EnablePlaceButton to CheckIngredientContainer, which stores the ingredient
 * and the container that fit together. Place searches again, puts the ingredient down and raises
 * OnEnabled so that the button is fitted to what is left. The other placing methods take their
 * target from the caller and share LetGo, which takes the item out of the hands.
 */
#include "player/hands/PlayerPlaceHandler.h"

#include "core/common/StringConstant.h"
#include "core/ui/UIManager.h"
#include "engine/input/Haptics.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "kitchen/station/StockedStation.h"
#include "objects/furniture/Furniture.h"
#include "objects/furniture/IIngredientContainer.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

void PlayerPlaceHandler::OnCreate() {
    _handContainer = Get<PlayerHandContainer>();
    _playerInteract = Get<PlayerInteract>();
}

// OnEnabled comes with a new focus and not with each ray, so changes in the hands alone do not
// refit the button.
void PlayerPlaceHandler::OnEnable() {
    _playerInteract->OnEnabled.Add(this, &PlayerPlaceHandler::Enable);
    _playerInteract->OnDisabled.Add(this, &PlayerPlaceHandler::Disable);
}

void PlayerPlaceHandler::OnDisable() {
    _playerInteract->OnEnabled.RemoveAll(this);
    _playerInteract->OnDisabled.RemoveAll(this);
}

void PlayerPlaceHandler::Enable() {
    EnablePlaceButton(true, _playerInteract->CurrentInteractObject());
}

void PlayerPlaceHandler::Disable() {
    EnablePlaceButton(false, _playerInteract->CurrentInteractObject());
}

// Without a focus the button stays as it is. Empty hands never fit, so they switch it off and
// clear the stored target.
void PlayerPlaceHandler::EnablePlaceButton(bool enabled, IInteractable* object) {
    if (!object) return;
    const bool fits = !_handContainer->IsEmpty() && CheckIngredientContainer(enabled, object);
    if (!fits) ForgetTarget();
    UIManager::EnableButton(fits && enabled, UIManager::InGameUI()->PlaceButton(), {this, &PlayerPlaceHandler::Place});
}

// Types are tried in enum order, and the categories within each type. When enabled is true, a true
// result means that the ingredient and the container are both set. When it is false, the result is
// also true without a match, so the two fields must not be relied on.
bool PlayerPlaceHandler::CheckIngredientContainer(bool enabled, IInteractable* object) {
    _ingredientContainerFurniture = dynamic_cast<IIngredientContainer*>(object);
    if (!_ingredientContainerFurniture) return false;

    for (IngredientType type : Engine::EnumValues<IngredientType>()) {
        for (IngredientCategoryType category : Engine::EnumValues<IngredientCategoryType>()) {
            _currentIngredient = _handContainer->GetIngredient(category, type);
            if (!_currentIngredient) continue;
            _ingredientContainer = _ingredientContainerFurniture->GetContainer(category, type, true);
            if (_ingredientContainer) return true;
        }
    }
    return !enabled;
}

void PlayerPlaceHandler::ForgetTarget() {
    _ingredientContainerFurniture = nullptr;
    _ingredientContainer = nullptr;
    _currentIngredient = nullptr;
}

void PlayerPlaceHandler::Place() {
    IInteractable* focus = _playerInteract->CurrentInteractObject();
    if (!focus) return;

    // The button dates from the last change of focus, and the hands or the station may have changed since.
    if (CheckIngredientContainer(true, focus)) {
        PlaceObjectAtEmptyPlace(_currentIngredient, _ingredientContainer);
        if (auto* station = dynamic_cast<StockedStation*>(focus)) station->UpdateButtons();
        if (auto* furniture = dynamic_cast<Furniture*>(focus)) furniture->Save();
    }
    // The target is cleared before the event, because OnEnabled runs Enable of this handler, which
    // stores a new one.
    ForgetTarget();
    _playerInteract->OnEnabled();
    if (_handContainer->IsEmpty()) focus->Enable();
}

// Puts back the layer that the take handler changed to the view layer, so the item counts as
// interactable again.
void PlayerPlaceHandler::LetGo(PlaceableObject* item) {
    _handContainer->RemoveObject(item);
    item->SetLayers(Engine::Layers::Index(StringConstant::Layer::INTERACTABLE));
}

bool PlayerPlaceHandler::PlaceObject(PlaceableObject* item, SceneObject* parent, Vec3 targetPosition,
                                     Quat targetRotation, Action<> afterAction) {
    LetGo(item);
    item->PlaceAtLocal(targetPosition, targetRotation, parent, std::move(afterAction));
    Engine::Haptics::Tap();
    return true;
}

// With a null ingredient or a negative index nothing moves, and afterAction is not called.
void PlayerPlaceHandler::PlaceObjectFoundIndex(Ingredient* ingredient, IngredientContainer* container, int targetIndex,
                                               Action<> afterAction) {
    if (!ingredient || targetIndex < 0) return;
    LetGo(ingredient);
    ingredient->PlaceAtLocalWithDuration(Vec3(0), Quat(), container->GetAnchor(targetIndex), -1,
                                         std::move(afterAction));
    container->SetIngredient(targetIndex, ingredient, false);
}

void PlayerPlaceHandler::PlaceObjectAtEmptyPlace(Ingredient* ingredient, IngredientContainer* container) {
    // The free place is looked up before the item leaves the hands: a negative index means that
    // there is none, and the ingredient stays carried. Both pointers must be set.
    const int index = container->GetIndexOfEmptyPlace(ingredient->CategoryType(), ingredient->Type());
    if (index < 0) return;
    LetGo(ingredient);
    ingredient->PlaceWithChildren(ChangeTiming::Contain, Vec3(0), Quat(), container->GetAnchor(index));
    ingredient->Contain();
    container->SetIngredient(index, ingredient, false);
    Engine::Haptics::Tap();
}

/*
 * Switches the take button with the focus and lifts items into the hands. Each ray that hits leads
 * through Enable to EnableTakeButton, which stores either an ingredient with its container or the
 * focused object itself. Take hands the stored item to TakeObject and, once the hands have
 * accepted it, removes an ingredient from its container and looks for the next one. The stored
 * item is cleared and searched anew at each refresh, so it must not be expected to outlast a call
 * of Enable.
 */
#include "player/hands/PlayerTakeHandler.h"

#include "core/common/StringConstant.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "objects/boxes/Box.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/furniture/IIngredientContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "player/interaction/SizeFitter.h"

namespace {

void SetTakeButton(bool enabled, Action<> action = {}) {
    UIManager::EnableButton(enabled, UIManager::InGameUI()->TakeButton(), std::move(action));
}

// Anything that is not furniture gives None, and so does a null pointer, since dynamic_cast of
// null yields null.
template <class T>
FurnitureType TypeOf(T* object) {
    const auto* furniture = dynamic_cast<Furniture*>(object);
    return furniture ? furniture->Type() : FurnitureType::None;
}

} // namespace

void PlayerTakeHandler::OnCreate() {
    _player = Get<Player>();
    _handContainer = Get<PlayerHandContainer>();
}

// OnRayHit also comes while the focus stays the same, so the button follows a station whose
// contents change under the player's view.
void PlayerTakeHandler::OnEnable() {
    PlayerInteract* interact = _player->PlayerInteract();
    interact->OnRayHit.Add(this, &PlayerTakeHandler::Enable);
    interact->OnDisabled.Add(this, &PlayerTakeHandler::Disable);
    interact->OnRayMiss.Add(this, &PlayerTakeHandler::Disable);
}

void PlayerTakeHandler::OnDisable() {
    PlayerInteract* interact = _player->PlayerInteract();
    for (Event<>* event : {&interact->OnRayHit, &interact->OnDisabled, &interact->OnRayMiss}) event->RemoveAll(this);
}

void PlayerTakeHandler::Enable() {
    EnableTakeButton(true, _player->PlayerInteract()->CurrentInteractObject());
}

// OnDisabled arrives while the old focus can still be read, so the button can be switched off for
// it. By OnRayMiss the focus is null and EnableTakeButton returns at once.
void PlayerTakeHandler::Disable() {
    EnableTakeButton(false, _player->PlayerInteract()->CurrentInteractObject());
    if (IInteractable* previous = std::exchange(_prevInteractable, nullptr)) previous->Disable();
}

void PlayerTakeHandler::EnableTakeButton(bool enabled, IInteractable* object) {
    if (!object) return;
    // On a new focus the button goes off first, so the action of the old object cannot linger when
    // the new one offers nothing.
    if (object != _prevInteractable) {
        if (_prevInteractable) _prevInteractable->Disable();
        SetTakeButton(false);
        _prevInteractable = object;
    }
    // Cleared before the early return below, so that Take finds no item left from an earlier
    // focus.
    ForgetItem();

    // A box offers itself, and these stations give nothing back.
    const FurnitureType type = TypeOf(object);
    if (dynamic_cast<Box*>(object) || type == FurnitureType::CookingStand || type == FurnitureType::DrinkDispenser ||
        type == FurnitureType::PotatoFryer)
        return;

    // The order of the cases matters: an object that holds ingredients and is placeable too offers
    // its contents, not itself.
    _ingredientContainerFurniture = dynamic_cast<IIngredientContainer*>(object);
    _placeable = dynamic_cast<PlaceableObject*>(object);
    if (_ingredientContainerFurniture)
        SetTakeButton(CheckIngredientContainer(enabled) && enabled, {this, &PlayerTakeHandler::Take});
    else if (_placeable)
        SetTakeButton(enabled, {this, &PlayerTakeHandler::Take});
    else if (auto* fridge = dynamic_cast<BoxFridge*>(object))
        SetTakeButton(enabled, {fridge, &BoxFridge::TakeBoxForPlayer});
}

// Goes through the types in enum order and considers just the top ingredient of each container, on
// a grill only for the category Main. When enabled is false the result is true even without a
// find, so the caller combines it with enabled.
bool PlayerTakeHandler::CheckIngredientContainer(bool enabled) {
    const bool isGrill = TypeOf(_ingredientContainerFurniture.Get()) == FurnitureType::Grill;
    for (IngredientType type : Engine::EnumValues<IngredientType>()) {
        for (IngredientCategoryType category : Engine::EnumValues<IngredientCategoryType>()) {
            if (isGrill && category != IngredientCategoryType::Main) continue;
            IngredientContainer* container = _ingredientContainerFurniture->GetContainer(category, type, false);
            Ingredient* top =
                container ? container->GetIngredientWithIndex(container->GetTopOfIngredientIndex()) : nullptr;
            // The container found for a kind may be empty or have another kind on top.
            if (!top || !top->Is(category, type)) continue;
            _ingredientContainer = container;
            _currentIngredient = top;
            return true;
        }
    }
    return !enabled;
}

void PlayerTakeHandler::ForgetItem() {
    _placeable = nullptr;
    _ingredientContainerFurniture = nullptr;
    _ingredientContainer = nullptr;
    _currentIngredient = nullptr;
}

void PlayerTakeHandler::Take() {
    if (!_player->PlayerInteract()->CurrentInteractObject()) return;
    // A stored ingredient goes before the object that holds it.
    PlaceableObject* item = _currentIngredient ? _currentIngredient.Get() : _placeable.Get();
    if (!item) return Util::SimpleTM::SimpleToastMessage::Show("<color=red>There is no item!!");

    // Fetched now, because Enable further down clears and refills the field.
    auto* grill = dynamic_cast<Grill*>(_ingredientContainerFurniture.Get());
    // The ingredient leaves its container only after the hands have accepted it, so with full
    // hands it stays where it is.
    if (TakeObject(item, false) && _ingredientContainer) {
        _ingredientContainer->RemoveIngredient(_currentIngredient);
        if (grill) {
            grill->UpdateButtons();
            grill->ResetIngredientCategoryType();
        }
        // Fits the button to the next ingredient on top, or switches it off if there is none.
        Enable();
    } else {
        SetTakeButton(false);
    }
    if (grill) grill->Save();
}

bool PlayerTakeHandler::TakeObject(PlaceableObject* item, bool isEnableTrigger) {
    // Read before AddObject, which moves the layout on to the place after this item.
    Vec3 target = _handContainer->GetTargetLocalPos();
    // Turns the edge of the cell into the middle of the item: with an edge at 0.3 and an item 0.2
    // wide, x becomes 0.4. In later grid rows the target is a cell centre already.
    if (_handContainer->ShouldAddToXAxis() && item->SizeFitter()) target.x += item->SizeFitter()->Bounds().size.x / 2;
    // A refusal returns before the item is touched, so it keeps its layer, physics and place.
    if (!_handContainer->AddObject(item)) return false;

    item->SetRigidbodyKinematic(true);
    item->Take();
    item->SetLayers(Engine::Layers::Index(StringConstant::Layer::FPS_VIEW));
    item->PlaceAtLocalTransform(target, Quat(), _handContainer->AnimationAnchor());
    if (item->TriggerCollider()) item->TriggerCollider()->SetEnabled(isEnableTrigger);
    Engine::Haptics::Tap();
    return true;
}

/*
 * Lets the player unload a held ingredient box into a station or store it whole in a fridge. A ray
 * hit picks the furniture, works out the source piece and the target slot, and sets the buttons.
 * Place then acts on those stored targets, and after each piece they are worked out again, so that
 * the next press moves the next piece. A miss, a closed box or a throw clears them.
 */
#include "objects/boxes/IngredientBoxInteract.h"

#include <fmt/core.h>

#include "core/common/StringConstant.h"
#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/physics/Collider.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "kitchen/station/Cooker.h"
#include "objects/boxes/BoxInteract.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/furniture/IIngredientContainer.h"
#include "objects/placement/FurnitureInteract.h"

using Util::SimpleTM::SimpleToastMessage;

void IngredientBoxInteract::OnCreate() {
    _box = Get<IngredientBox>();
}

void IngredientBoxInteract::OnEnable() {
    _box->OnRayHit.Add(this, &IngredientBoxInteract::RayHit);
    _box->OnRayMiss.Add(this, &IngredientBoxInteract::RayMiss);
    // A closed box cannot be unloaded, so closing drops the targets just as looking away does.
    _box->OnClose.Add(this, &IngredientBoxInteract::RayMiss);
    _box->OnMoveToPlayerHand.Add(this, &IngredientBoxInteract::UpdateItemCount);
    _box->OnThrow.Add(this, &IngredientBoxInteract::Throw);
    _box->OnThrowOut.Add(this, &IngredientBoxInteract::ThrowOut);
}

void IngredientBoxInteract::OnDisable() {
    for (Event<>* event : {&_box->OnRayHit, &_box->OnRayMiss, &_box->OnClose, &_box->OnMoveToPlayerHand, &_box->OnThrow,
                           &_box->OnThrowOut})
        event->RemoveAll(this);
}

void IngredientBoxInteract::RayHit() {
    SceneObject* hit = _box->Hit.object;
    Furniture* furniture = hit && hit->HasTag(StringConstant::Tag::FURNITURE) ? hit->Get<Furniture>() : nullptr;
    if (!furniture) return Init();
    // Looking straight from one piece of furniture to the next brings no miss in between, so the
    // old one is switched off here.
    if (_currentTargetFurniture && _currentTargetFurniture != furniture) _currentTargetFurniture->Disable();
    _currentTargetFurniture = furniture;
    // Clears what the last target left behind. It also resets the fridge and the buttons, so it
    // must run before they are set below.
    Init();

    _boxFridge = dynamic_cast<BoxFridge*>(furniture);
    // A fridge takes the box as a whole, open or closed, so this comes before the check for an
    // open box.
    if (_boxFridge) {
        UIManager::EnableButton(false, UIManager::InGameUI()->ThrowButton());
        UIManager::EnableButton(true, UIManager::InGameUI()->PlaceButton(), {this, &IngredientBoxInteract::Place});
        _boxFridge->Enable();
    } else if (!_box->IsOpen()) {
        // A closed box has nothing to offer a station, so the focus just set is dropped again.
        RayMiss();
    } else {
        // Must come before GetContainer, which asks the station for a container.
        if (auto* cooker = dynamic_cast<Cooker*>(furniture)) cooker->ResetIngredientCategoryType();
        if (IngredientContainer* container = GetContainer()) SetTargets(container);
    }
}

void IngredientBoxInteract::RayMiss() {
    // Needs the reference that is cleared at the end.
    if (_currentTargetFurniture) _currentTargetFurniture->Disable();
    Init();
    _currentTargetFurniture = nullptr;
}

// Clears the targets and buttons but keeps the furniture in focus, which RayHit and RayMiss manage
// themselves.
void IngredientBoxInteract::Init() {
    InitPlacingDatas();
    InitTakingDatas();
    UIManager::EnableButton(false, UIManager::InGameUI()->TakeButton());
    UIManager::EnableButton(false, UIManager::InGameUI()->PlaceButton());
    if (_box->IsHeld()) _box->EnableThrowButton();
    _boxFridge = nullptr;
    _currentTargetContainer = nullptr;
}

// An index of -1 stands for no slot or no piece, and Place checks for it.
void IngredientBoxInteract::InitPlacingDatas() {
    _currentTargetContainerIndex = -1;
    _currentTargetAnchor = nullptr;
    _currentIngredientIndexInBox = -1;
    _currentIngredientInBox = nullptr;
}

void IngredientBoxInteract::InitTakingDatas() {
    _currentIngredientFromTarget = nullptr;
    _currentIngredientIndexFromTarget = -1;
    _currentEmptyAnchor = nullptr;
    _currentEmptyIndex = -1;
}

IngredientContainer* IngredientBoxInteract::GetContainer() const {
    constexpr FurnitureType stations[] = {FurnitureType::CookingStand, FurnitureType::Grill,
                                          FurnitureType::DrinkDispenser, FurnitureType::PotatoFryer};
    auto* station = dynamic_cast<IIngredientContainer*>(_currentTargetFurniture.Get());
    // The cast also gives null when no furniture is in focus, and that is tested before its type
    // is read.
    if (!station || std::ranges::count(stations, _currentTargetFurniture->Type()) == 0) return nullptr;
    return station->GetContainer(_box->IngredientCategoryType, _box->IngredientType(), true);
}

void IngredientBoxInteract::SetTargets(IngredientContainer* container) {
    _currentTargetContainer = container;
    CheckTargetContainer(container);
    CheckEmptyPlace(container);
    _currentTargetFurniture->Enable();
}

void IngredientBoxInteract::CheckTargetContainer(IngredientContainer* container) {
    // Negative if the container has no free slot for this ingredient.
    _currentTargetContainerIndex =
        container->GetIndexOfEmptyPlace(_box->IngredientCategoryType, _box->IngredientType());
    _currentTargetAnchor = container->GetAnchor(_currentTargetContainerIndex);
    _currentIngredientIndexInBox = _box->IngredientContainer()->GetTopOfIngredientIndex();
    _currentIngredientInBox = _box->IngredientContainer()->GetIngredientWithIndex(_currentIngredientIndexInBox);
    // The top index is negative when no piece is left.
    if (_currentIngredientIndexInBox < 0) _box->SetIsEmpty(true);
    // Shown even if there is no space or no piece, so that pressing it can tell the player why
    // nothing happens.
    UIManager::EnableButton(true, UIManager::InGameUI()->PlaceButton(), {this, &IngredientBoxInteract::Place});
}

// A plate or basket that is cooking counts as cooked, and the box has no slot for that category.
void IngredientBoxInteract::CheckEmptyPlace(IngredientContainer* container) {
    InitTakingDatas();
    IngredientContainer& own = *_box->IngredientContainer();
    _currentEmptyIndex = own.GetIndexOfEmptyPlace(container->CategoryType(), container->Type());
    // The taking data stays cleared when the box has no slot for what the container holds.
    if (_currentEmptyIndex < 0) return;

    _currentEmptyAnchor = own.GetAnchor(_currentEmptyIndex);
    _currentIngredientIndexFromTarget = container->GetTopOfIngredientIndex();
    _currentIngredientFromTarget = container->GetIngredientWithIndex(_currentIngredientIndexFromTarget);
}

void IngredientBoxInteract::Place() {
    // In front of a fridge the slot and piece indices are unset, so this must come before they are
    // checked.
    if (_boxFridge) return StoreInFridge();
    if (_currentTargetContainerIndex < 0 || _currentIngredientIndexInBox < 0) {
        // If there is neither space nor a piece, the message is about the space.
        SimpleToastMessage::Show(_currentTargetContainerIndex < 0 ? "<color=red>There is no space for ingredient!!"
                                                                  : "<color=red>Box is empty!!");
        InitPlacingDatas();
    } else if (_currentIngredientInBox) {
        MovePiece();
    }
}

void IngredientBoxInteract::StoreInFridge() {
    // If the fridge refuses, the box stays in the hand and the button stays on.
    if (!_boxFridge->StoreBox(_box, false)) return;
    UIManager::EnableButton(false, UIManager::InGameUI()->PlaceButton());
    SoundManager::Instance()->PlayFX(SoundId::Box_pickup);
    _box->Save();
    // The fridge keeps the focus that it gained while the hand was full, and can be picked up again now.
    if (FurnitureInteract* handle = _boxFridge->FurnitureInteract()) handle->Enable();
}

void IngredientBoxInteract::MovePiece() {
    // Both references are taken now because SetTargets below overwrites the members that they come
    // from.
    Ingredient& piece = *_currentIngredientInBox;
    IngredientContainer& target = *_currentTargetContainer;
    for (SceneObject* child : piece.Children()) {
        // A physical piece stays on the layer that it collides on.
        if (!child->Get<Engine::Collider>())
            child->SetLayer(Engine::Layers::Index(StringConstant::Layer::INTERACTABLE));
        // The box must no longer count these parts as its own once the piece belongs to the
        // station.
        _box->RemoveChild(child);
    }
    InteractionLogger::LogInteraction(InteractionCategory::Ingredient, InteractionAction::Place, piece.Type());
    piece.Contain();
    piece.PlaceWithChildren(ChangeTiming::Contain, {}, {}, _currentTargetAnchor);
    // Both indices are still those from before the move; SetTargets replaces them.
    _box->IngredientContainer()->RemoveIngredient(_currentIngredientIndexInBox);
    target.SetIngredient(_currentTargetContainerIndex, &piece, false);

    // Finds the next piece and the next free slot, so that pressing again goes on without a new
    // ray hit.
    SetTargets(&target);
    if (auto* station = dynamic_cast<StockedStation*>(_currentTargetFurniture.Get())) station->UpdateButtons();
    // The note climbs as the box empties.
    const int variant = std::abs(_currentIngredientIndexInBox - _box->IngredientContainer()->ContainerCapacity()) / 2;
    // The index is already that of the next piece. With a capacity of 8, a next index of 7 gives
    // variant 0, 5 gives 1 and 0 gives 4.
    SoundManager::Instance()->PlayFX(SoundId::Deployment, variant);
    UpdateItemCount();
    // Both sides are saved, or a loaded game could have the piece twice or not at all.
    _box->Save();
    _currentTargetFurniture->Save();
}

void IngredientBoxInteract::Throw() {
    RayMiss();
    // The count is shown while the box is in the hand, so it goes when the box does.
    SimpleToastMessage::HideItemView();
}

void IngredientBoxInteract::ThrowOut() {
    const BoxInteract& handling = *_box->BoxInteract();
    // Without a can in sight or a trip into one under way, the pieces must stay in the box.
    if (!handling.FoundTrashCan() && !handling.IsRecycling()) return;
    RayMiss();
    _box->IngredientContainer()->InitCotainer();
}

// Runs when the box is taken and after each piece that is moved, so the number shown follows the
// container.
void IngredientBoxInteract::UpdateItemCount() {
    SimpleToastMessage::DisplayItemView(fmt::format("Box : {0} items", _box->PieceCount()));
}

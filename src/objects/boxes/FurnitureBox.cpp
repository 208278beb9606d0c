/*
 * Carries the type of one piece of furniture through delivery, saving and loading. A delivery goes
 * through InitPoolObject, which registers and saves the box, while Load restores one from its
 * record. Data rebuilds the record from the live state, so what is saved does not depend on
 * earlier updates. Bringing the piece out is left to FurnitureBoxInteract.
 */
#include "objects/boxes/FurnitureBox.h"

#include "core/save/InteractionLogger.h"
#include "core/save/SaveManager.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "objects/boxes/BoxMove.h"
#include "objects/boxes/FurnitureBoxInteract.h"
#include "player/guide/NavArrowManager.h"

void FurnitureBox::Init() {
    Box::Init();
    _furnitureBoxInteract = Get<::FurnitureBoxInteract>();
}

void FurnitureBox::OnEnable() {
    Box::OnEnable();
    OnMoveToPlayerHand.Add(this, &FurnitureBox::TakeCount);
}

void FurnitureBox::OnDisable() {
    Box::OnDisable();
    OnMoveToPlayerHand.Remove(this, &FurnitureBox::TakeCount);
}

void FurnitureBox::InitPoolObject(BoxType boxType, ::FurnitureType furnitureType, Vec3 position, Quat rotation,
                                  bool makeNavArrow) {
    // Must be set before the save below, which writes the type into the record.
    _furnitureType = furnitureType;
    InitBox();
    StoreManager::Instance()->ManageObjectOnDictionary(boxType, SaveCategories::FurnitureBox, this, true);
    Object()->SetPose(position, rotation);
    if (makeNavArrow) NavArrowManager::Instance()->AddTarget(this);
    // It is paid for, so it must not wait for its landing to be saved.
    Save();
}

void FurnitureBox::Load(const FurnitureBoxData& data) {
    _data = data;
    _state = data.IsOpen() ? OpenState::Opened : OpenState::Closed;
    SetIsEmpty(data.IsEmpty());
    // Set before Open, since its listeners read the type. FurnitureBoxInteract ignores the opening
    // of a box that is not held, so no piece comes out here.
    _furnitureType = data.FurnitureType();
    Object()->SetPose(data.Pos(), Engine::FromEuler(data.Angles()));
    if (IsOpen()) Open();
}

const FurnitureBoxData& FurnitureBox::Data() {
    // For a held box this is the pose at which it would be let go, not its pose in the hand.
    const auto [position, angles] = BoxMove()->RestingPose();
    _data.SetData(position, angles, IsOpen(), IsEmpty(), _furnitureType);
    return _data;
}

void FurnitureBox::Save() {
    // A negative id means that there is no record to write.
    if (Id() >= 0) SaveManager::Instance()->SaveFurnitureBox(this);
}

void FurnitureBox::ResetBox() {
    // A delivery resets a box too, and the buttons may be another piece's then.
    const bool wasHeld = IsHeld();
    Box::ResetBox();
    if (wasHeld) {
        UIManager::EnableButton(false, UIManager::InGameUI()->RotateButton());
        UIManager::EnableButton(false, UIManager::InGameUI()->PlaceButton());
    }
    // Done for held and unheld boxes alike.
    TriggerCollider()->SetEnabled(true);
}

void FurnitureBox::TakeCount() {
    InteractionLogger::LogInteraction(InteractionCategory::Box, InteractionAction::Take, _furnitureType);
}

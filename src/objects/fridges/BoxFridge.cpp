/*
 * Keeps whole boxes in slots that pair one anchor with one entry of _boxes by index. A held box
 * comes in through StoreBox, which checks it and picks the slot, and a loaded one through
 * PlaceBox, which goes by the slot in the box itself; both end in Seat. TakeBoxForPlayer empties a
 * slot again. Init must have run first, since it makes the slots.
 */
#include "objects/fridges/BoxFridge.h"

#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "objects/boxes/IngredientBox.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

bool Refuse(const char* reason) {
    SimpleToastMessage::Show(reason);
    return false;
}

} // namespace

void BoxFridge::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_boxType", _boxType);
    fields("_ingredientType", _ingredientType);
    fields("_presetAnchors", _presetAnchors);
}

void BoxFridge::Init() {
    Furniture::Init();
    // Seat indexes both lists with one slot number, so they must be equally long.
    _boxes.resize(_presetAnchors.size());
}

void BoxFridge::OnEnable() {
    Furniture::OnEnable();
    // Furniture raises OnEnabled when the piece gains focus, so the sound plays then and not when
    // the component is switched on.
    OnEnabled.Add(this, &BoxFridge::PlayOpenSound);
}

void BoxFridge::OnDisable() {
    Furniture::OnDisable();
    OnEnabled.Remove(this, &BoxFridge::PlayOpenSound);
}

void BoxFridge::PlayOpenSound() {
    SoundManager::Instance()->PlayFX(SoundId::Fridge_Open, 0);
}

bool BoxFridge::HasRoom() const {
    return std::ranges::count(_boxes, nullptr, &Ref<IngredientBox>::Get) > 0;
}

bool BoxFridge::StoreBox(IngredientBox* box, bool isImmediately) {
    if (box->Type() != _boxType || box->IngredientType() != _ingredientType)
        return Refuse("<color=red>Wrong matched box type!!");
    if (box->IsEmpty()) return Refuse("<color=red>Box is empty!!");
    InteractionLogger::LogInteraction(InteractionCategory::Box, InteractionAction::Place, _ingredientType);
    if (!HasRoom()) return Refuse("<color=red>Fridge is Full!!");

    const auto slot = std::ranges::find(_boxes, nullptr, &Ref<IngredientBox>::Get);
    // The slot is written into the box before Save below, so that its record says where it is.
    Seat(box, static_cast<int>(slot - _boxes.begin()), isImmediately);
    Player::Current()->PlayerInteract()->GrabObject(box, false);
    box->ResetBox();
    box->ResetBoxButtons();
    box->Save();
    SimpleToastMessage::HideItemView();
    return true;
}

bool BoxFridge::PlaceBox(IngredientBox* box) {
    const int slot = box->IndexFromParent;
    // With 4 slots only 0 to 3 pass; a box without a slot has -1 and is refused, as is one whose
    // slot is taken.
    if (slot < 0 || slot >= std::ssize(_boxes) || _boxes[slot]) return false;
    Seat(box, slot, true);
    return true;
}

void BoxFridge::Seat(IngredientBox* box, int slot, bool isImmediately) {
    box->ParentID = Id();
    box->IndexFromParent = slot;
    _boxes[slot] = box;
    if (isImmediately) box->Object()->SetPose(_presetAnchors[slot]->Position(), _presetAnchors[slot]->Rotation());
    box->MoveToTarget(_presetAnchors[slot], false);
}

void BoxFridge::TakeBoxForPlayer() {
    Player& player = *Player::Current();
    if (!player.PlayerHandContainer()->IsEmpty() || !player.PlayerInteract()->IsInteracting())
        return SimpleToastMessage::Show("Please put the item down first!!");
    // Searching from the back, boxes in slots 0 and 2 give up slot 2 first; StoreBox would then
    // fill slot 1.
    const auto slot = std::find_if(_boxes.rbegin(), _boxes.rend(), [](IngredientBox* box) { return box != nullptr; });
    if (slot == _boxes.rend()) return SimpleToastMessage::Show("<color=red>There is no item!!");

    IngredientBox* box = std::exchange(*slot, nullptr);
    box->ParentID = box->IndexFromParent = -1;
    box->Interact();
}

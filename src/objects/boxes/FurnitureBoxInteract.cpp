/*
 * Controls the piece of furniture that belongs to a box. Taking or opening the box fetches the
 * piece from the pool once, and after that opening and closing just show and hide the same piece.
 * When it reports that it was placed, the box lets go of it, marks itself empty and is released.
 */
#include "objects/boxes/FurnitureBoxInteract.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureMove.h"

void FurnitureBoxInteract::OnCreate() {
    _box = Get<FurnitureBox>();
}

void FurnitureBoxInteract::OnEnable() {
    _box->OnOpen.Add(this, &FurnitureBoxInteract::Open);
    _box->OnClose.Add(this, &FurnitureBoxInteract::Close);
    _box->OnThrow.Add(this, &FurnitureBoxInteract::Throw);
    _box->OnMoveToPlayerHand.Add(this, &FurnitureBoxInteract::CheckBoxOpened);
}

void FurnitureBoxInteract::OnDisable() {
    for (Event<>* event : {&_box->OnOpen, &_box->OnClose, &_box->OnThrow, &_box->OnMoveToPlayerHand})
        event->RemoveAll(this);
}

void FurnitureBoxInteract::SetFurniture(::Furniture* furniture) {
    _furniture = furniture;
}

void FurnitureBoxInteract::CheckBoxOpened() {
    SetFurnitureState(_box->IsOpen());
    HighlightAreas();
}

void FurnitureBoxInteract::Open() {
    // A box that is opened on the floor brings nothing out; CheckBoxOpened catches up when it is
    // taken.
    if (!_box->IsHeld()) return;
    SetFurnitureState(true);
    HighlightAreas();
}

void FurnitureBoxInteract::Close() {
    SetFurnitureState(false);
    AreaManager::Instance()->DisableTypeEffects(_box->FurnitureType());
}

void FurnitureBoxInteract::HighlightAreas() {
    // A box being taken is not held yet, so a packed piece lights nothing until its box is opened.
    if (!_box->IsEmpty() && _box->IsHeld()) AreaManager::Instance()->EnableTypeEffect(_box->FurnitureType());
}

void FurnitureBoxInteract::SetFurnitureState(bool isOpen) {
    // Null afterwards if the box is empty or the pool has no such piece.
    InstantiateFurniture();
    if (!_furniture) return;
    SetPlaceEventActionOnFurniture(isOpen);
    // The piece is made active before Interact is called on it.
    _furniture->Object()->SetActive(isOpen);
    if (isOpen) return _furniture->Interact();

    _furniture->FurnitureMove()->PutAway();
    UIManager::EnableButton(false, UIManager::InGameUI()->PlaceButton());
    UIManager::EnableButton(false, UIManager::InGameUI()->RotateButton());
}

void FurnitureBoxInteract::InstantiateFurniture() {
    // A piece that was put away is kept, so opening the box again does not take a second one from
    // the pool.
    if (_box->IsEmpty() || _furniture) return;
    const FurnitureType type = _box->FurnitureType();
    _furniture = ObjectPoolManager::Instance()->Get<::Furniture>(
        ObjectPoolManager::GetKeyString(SaveCategories::Furniture, static_cast<int>(type)));
    if (!_furniture) return;
    _furniture->SetBoxed();
    StoreManager::Instance()->ManageObjectOnDictionary(type, SaveCategories::Furniture, _furniture, true);
    // Starts hidden; SetFurnitureState shows it if the box is open.
    _furniture->Object()->SetActive(false);
}

void FurnitureBoxInteract::SetPlaceEventActionOnFurniture(bool active) {
    // Once added, the handler stays through closing until the piece is placed. Open, close, open
    // therefore adds it once: the first call sets the flag and the next two return here.
    if (_isSetPlaceFunction || !_furniture) return;
    if (active) _furniture->OnPlace.Add(this, &FurnitureBoxInteract::PlaceFurniture);
    _isSetPlaceFunction = active;
}

void FurnitureBoxInteract::PlaceFurniture() {
    _furniture->OnPlace.Remove(this, &FurnitureBoxInteract::PlaceFurniture);
    _furniture->Save();
    // Let go before the box is reset. With no piece here and the box marked empty, a later Close
    // neither puts the placed piece away nor fetches another.
    _furniture = nullptr;
    _isSetPlaceFunction = false;

    _box->SetIsEmpty(true);
    _box->ResetBoxButtons();
    _box->ResetBox();
    // Last, since the box may not be used once it is released.
    _box->Release();
}

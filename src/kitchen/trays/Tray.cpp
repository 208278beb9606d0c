/*
 * Keeps a list of foods in which the position gives the cell, and moves foods between the hands,
 * this tray and a customer's copy. A tap is checked in PlaceFoodTrigger before PlaceFood appends
 * the food, and TakeFood removes one and closes the gap. CopyTray locks this tray and links the
 * copy to it, until FreeParentTray on the copy unlocks it again.
 */
#include "kitchen/trays/Tray.h"

#include "core/common/StringConstant.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/ConstraintRotation.h"
#include "player/Player.h"
#include "player/hands/PlayerPlaceHandler.h"
#include "player/hands/PlayerSelectionMode.h"
#include "player/hands/PlayerTakeHandler.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

// The type's number is the index, so the table of keys must follow the order of TrayType.
const char* PoolKey(TrayType type) {
    return StringConstant::ObjectPoolKeys::TRAY_TYPES.at(static_cast<size_t>(type));
}

} // namespace

void Tray::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields("_type", _type);
    fields("_gridWidth", _gridWidth);
    fields("_gridHeight", _gridHeight);
    fields("_cellSize", _cellSize);
    fields("_placeOffset", _placeOffset);
    fields("_constraintRotation", _constraintRotation);
    fields("_normalGO", _normalGO);
    fields("_packedGO", _packedGO);
    fields.Operation("SetAxises", this, &Tray::HoldAxes);
}

void Tray::Init() {
    PlaceableObject::Init();
    _totalWidth = _cellSize.x * static_cast<float>(_gridWidth);
    _totalHeight = _cellSize.y * static_cast<float>(_gridHeight);
}

// Gives the middle of a cell, with the grid centred on the tray's origin. In a grid 3 wide and 2
// high with cells of 0.2 by 0.3, index 4 is row 1, column 1: x is 0.3 * 1.5 - 0.3 = 0.15 and z is
// 0.2 * 1.5 - 0.3 = 0.
Vec3 Tray::CellPosition(int index) const {
    const int row = index / _gridWidth;
    const int column = index % _gridWidth;
    return {_cellSize.y * (static_cast<float>(row) + 0.5f) - _totalHeight / 2, 0,
            _cellSize.x * (static_cast<float>(column) + 0.5f) - _totalWidth / 2};
}

Food* Tray::GetFirstFood() const {
    return _foods.empty() ? nullptr : _foods.front().Get();
}

void Tray::PlaceFoodTrigger() {
    // The cast gives null both for no selection and for a selected object that is not a food.
    auto* food = dynamic_cast<Food*>(Player::Current()->PlayerSelectionMode()->SelectedObject());
    if (!food) return SimpleToastMessage::Show("Select the food first!!");
    if (std::ssize(_foods) >= _gridWidth * _gridHeight) return SimpleToastMessage::Show("Tray is full!!");
    PlaceFood(food, false);
}

void Tray::PlaceFood(Food* food, bool isImmediately) {
    if (!food) return;
    // The size before the append is the next free cell. Direct callers must see to the room
    // themselves, as the limit is tested in PlaceFoodTrigger.
    const Vec3 cell = CellPosition(static_cast<int>(_foods.size()));
    if (isImmediately) {
        food->Object()->SetParent(Object());
        food->Object()->SetLocalPose(cell, Quat());
    } else {
        Player& player = *Player::Current();
        player.PlayerPlaceHandler()->PlaceObject(food, Object(), cell, Quat(),
                                                 {food, [food] { food->Object()->SetParent(nullptr); }});
        player.PlayerSelectionMode()->SetSelectedObject(nullptr);
    }
    _foods.emplace_back(food);
    food->SetParentTray(this);
}

void Tray::TakeFood(Food* food) {
    // If the hands refuse the food, the list and the food's parent tray stay as they are.
    if (!Player::Current()->PlayerTakeHandler()->TakeObject(food, true)) return;
    std::erase(_foods, food);
    // Later foods move up: when cell 0 of three is emptied, the foods of cells 1 and 2 go to 0 and
    // 1. They have no parent here, so the cell is turned into a world position.
    for (int index = 0; index < std::ssize(_foods); ++index) {
        SceneObject& remaining = *_foods[index]->Object();
        remaining.SetParent(nullptr);
        remaining.SetPosition(Object()->PointToWorld(CellPosition(index)));
    }
    food->SetParentTray(nullptr);
}

Tray* Tray::CopyTray(TrayType trayType) {
    auto* copy = ObjectPoolManager::Instance()->Get<Tray>(PoolKey(trayType));
    if (!copy) return nullptr;
    // The copy takes this tray's pose before the foods are hung on it. The offset added further
    // down then carries them along in their arrangement.
    copy->Object()->SetPose(Object()->Position(), Object()->Rotation());
    if (trayType == TrayType::Default) {
        for (Food* food : _foods) {
            food->Object()->SetParent(copy->Object());
            if (food->TriggerCollider()) food->TriggerCollider()->SetEnabled(false);
            copy->_foods.emplace_back(food);
        }
        // Only the list is forgotten, since the copy holds these foods now. Passing true would
        // release them and this tray.
        Clear(false);
    } else {
        ReleaseFoods();
    }
    copy->Object()->SetPosition(Object()->Position() + copy->_placeOffset);
    EnableTrigger(false);
    copy->_parentTray = this;
    return copy;
}

void Tray::EnableTrigger(bool enabled) {
    if (TriggerCollider()) TriggerCollider()->SetEnabled(enabled);
    // This tells whether the tray is free for an order, not whether foods lie on it.
    _isEmpty = enabled;
    if (enabled) _parentTray = nullptr;
}

void Tray::FreeParentTray() {
    if (_parentTray) _parentTray->EnableTrigger(true);
    _parentTray = nullptr;
}

void Tray::Pack(bool isPacked) {
    if (_normalGO) _normalGO->SetActive(!isPacked);
    if (_packedGO) _packedGO->SetActive(isPacked);
}

void Tray::SetAxises(bool x, bool y, bool z) {
    if (_constraintRotation) _constraintRotation->SetAxises(x, y, z);
}

void Tray::Release() {
    ReleaseFoods();
    _parentTray = nullptr;
    Pack(false);
    ObjectPoolManager::Instance()->Release(PoolKey(_type), this);
}

void Tray::ReleaseFoods() {
    // The list is emptied before the first release, so changes to it during the releases cannot
    // disturb the loop.
    for (Food* food : std::exchange(_foods, {}))
        if (food) food->Release();
}

void Tray::Clear(bool isRelease) {
    if (isRelease) Release();
    _foods.clear();
}

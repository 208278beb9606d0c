/*
 * Keeps the carried items in an ordered list and works out where the next one goes in a stack, a
 * row or a grid. A taker asks for the target position first and then adds the item, which moves
 * the layout on to the following place and files the item by its food or ingredient type. Removal
 * closes the gap before the list shrinks. The layout lives in _width, _gridX and _gridY, and in a
 * row or a grid both paths must reach the same values for the same count.
 */
#include "player/hands/PlayerHandContainer.h"

#include "core/common/Collections.h"
#include "core/common/StringConstant.h"
#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "kitchen/food/Food.h"
#include "kitchen/ingredients/Ingredient.h"
#include "player/hands/PlayerInteract.h"
#include "player/interaction/SizeFitter.h"

using namespace Common::Helper::DictionaryHelper;
namespace Axis = Engine::Axis;
namespace General = StringConstant::Animation::General;

namespace {

// A null item, or one without a size fitter, has height 0 and so adds nothing to a stack.
float HeightOf(const InteractableObject* item) {
    return item && item->SizeFitter() ? item->SizeFitter()->Bounds().size.y : 0;
}

} // namespace

// The hand container anchor is used without a null test, while the tray animator may be absent and
// is tested before each trigger.
void PlayerHandContainer::Describe(Fields& fields) {
    fields("_type", _type);
    fields("_maxGirdXCount", _maxGirdXCount);
    fields("_gridSize", _gridSize);
    fields("_offset", _offset);
    fields("_handTrayAnimator", _handTrayAnimator);
    fields.Required("_handContainerAnchor", _handContainerAnchor);
    fields.Required("_animationAnchor", _animationAnchor);
    fields("_handContainerMaxAmount", _handContainerMaxAmount);
}

void PlayerHandContainer::OnCreate() {
    InitializeListDictionary(_foodDictionary);
    InitializeListDictionary(_ingredientDictionary);
    _handContainerAnchor->SetLocalPosition(_offset);
}

bool PlayerHandContainer::AddObject(InteractableObject* object) {
    // An item that is carried already is refused without the toast, even when the hands are full.
    if (std::count(_handContainer.begin(), _handContainer.end(), object) > 0) return false;
    if (Count() >= _handContainerMaxAmount) {
        Util::SimpleTM::SimpleToastMessage::Show("Hands are full!!");
        return false;
    }

    if (IsEmpty() && _handTrayAnimator) _handTrayAnimator->SetTrigger(General::APPEAR);
    // Must run before the item joins the list: the layout rules read Count() as the number carried
    // so far.
    AdvanceLayout(object);
    if (auto* food = dynamic_cast<Food*>(object)) AddToListDictionary(_foodDictionary, food->Type(), food);
    if (auto* ingredient = dynamic_cast<Ingredient*>(object))
        AddToListDictionary(_ingredientDictionary, ingredient->Type(), ingredient);
    _handContainer.emplace_back(object);
    ChangeCount(1);
    return true;
}

void PlayerHandContainer::RemoveObject(InteractableObject* object) {
    const auto found = std::find(_handContainer.begin(), _handContainer.end(), object);
    if (found == _handContainer.end()) return;

    // The gap closes while the item is still listed, because its index, its height and the old
    // Count() are needed.
    CloseGap(static_cast<int>(found - _handContainer.begin()));
    _handContainer.erase(found);
    if (IsEmpty() && _handTrayAnimator) _handTrayAnimator->SetTrigger(General::DISAPPEAR);
    if (auto* food = dynamic_cast<Food*>(object)) RemoveFromListDictionary(_foodDictionary, food->Type(), food);
    if (auto* ingredient = dynamic_cast<Ingredient*>(object))
        RemoveFromListDictionary(_ingredientDictionary, ingredient->Type(), ingredient);
    ChangeCount(-1);
}

// Keeps the tally in PlayerInteract in step with the list. Both callers change the list first, so
// Count() is already the new number here: with 5 items the sound gets 5 / 2 = 2.
void PlayerHandContainer::ChangeCount(int change) {
    if (auto* interact = Get<PlayerInteract>())
        interact->SetCurrentContainerCount(interact->CurrentContainerCount() + change);
    SoundManager::Instance()->PlayFX(SoundId::Deployment, Count() / 2);
}

void PlayerHandContainer::ThrowTopObject(Vec3 targetPosition, Quat targetRotation) {
    if (IsEmpty()) return;
    InteractableObject* top = _handContainer.back();
    // Removal comes first, so the item no longer counts as carried while it flies.
    RemoveObject(top);
    if (auto* item = dynamic_cast<PlaceableObject*>(top))
        item->PlaceAtLocal(targetPosition, targetRotation, nullptr, {top, &InteractableObject::Release});
    SoundManager::Instance()->PlayFX(SoundId::Trash);
}

Ingredient* PlayerHandContainer::GetIngredient(IngredientCategoryType category, IngredientType type) {
    const auto& carried = GetIngredientList(type);
    // The search runs from the back, so of two matches the later entry wins.
    const auto last = std::find_if(carried.rbegin(), carried.rend(), [category](const Ingredient* ingredient) {
        return ingredient && ingredient->CategoryType() == category;
    });
    return last == carried.rend() ? nullptr : last->Get();
}

const std::vector<Ref<Ingredient>>& PlayerHandContainer::GetIngredientList(IngredientType type) {
    return _ingredientDictionary[type];
}

const std::vector<Ref<Food>>& PlayerHandContainer::GetFoodList(FoodType type) {
    return _foodDictionary[type];
}

// Ask before AddObject, which moves the layout on to the place after this one. None stacks upwards
// just as Upward does, and _gridY runs along z.
Vec3 PlayerHandContainer::GetTargetLocalPos() const {
    if (_type == StackType::Grid) return {_gridX, 0, _gridY};
    return (_type == StackType::Sideward ? Axis::Right : Axis::Up) * _width;
}

// True for a row and for the first row of a grid. There the target is the near edge of the cell,
// and the taker adds half the item's width to it.
bool PlayerHandContainer::ShouldAddToXAxis() const {
    return _type == StackType::Sideward || (_type == StackType::Grid && Count() < _maxGirdXCount);
}

void PlayerHandContainer::AdvanceLayout(InteractableObject* added) {
    if (_type == StackType::None || _type == StackType::Upward) {
        _width += HeightOf(added);
        return;
    }
    if (ShouldAddToXAxis()) {
        _width += _gridSize.x;
        AlignAnchor();
    }
    if (_type != StackType::Grid) return;

    // With 4 cells in a row, the fourth item arrives at Count() 3, and 3 % 4 == 3 ends the row.
    // _gridX then restarts at half a cell, because from the second row on the taker adds no half
    // width.
    const bool endsRow = Count() > 0 && Count() % _maxGirdXCount == _maxGirdXCount - 1;
    _gridX = endsRow ? _gridSize.x / 2 : _gridX + _gridSize.x;
    if (endsRow) _gridY += _gridSize.z;
}

void PlayerHandContainer::CloseGap(int index) {
    if (_type == StackType::Grid) return CloseGridGap(index);

    // In a row of three cells 0.2 wide, taking out index 0 moves the other two left by 0.2 and
    // shrinks _width from 0.6 to 0.4. In a stack the gap is the height of the leaving item.
    const bool isRow = _type == StackType::Sideward;
    const float gap = isRow ? _gridSize.x : HeightOf(_handContainer[index]);
    for (int i = index + 1; i < Count(); ++i) {
        SceneObject* item = _handContainer[i]->Object();
        item->SetLocalPosition(item->LocalPosition() + (isRow ? Axis::Left : Axis::Down) * gap);
    }
    // An item may have changed its size in the hands; the next stack starts on the tray all the same.
    _width = Count() == 1 ? 0 : _width - gap;
    if (isRow) AlignAnchor();
}

/// Every later item moves back by one cell. Cells are counted, not measured from the item that leaves: that one
/// may still be on its way into the hands.
void PlayerHandContainer::CloseGridGap(int index) {
    // Gives the centre of a cell: with 4 in a row, number 5 is row 1, column 1, so x is 1.5 cells
    // and z is 1 cell.
    const auto cell = [this](int number) {
        const int row = number / _maxGirdXCount;
        return Vec3((static_cast<float>(number % _maxGirdXCount) + 0.5f) * _gridSize.x, 0,
                    static_cast<float>(row) * _gridSize.z);
    };
    for (int i = index + 1; i < Count(); ++i) _handContainer[i]->Object()->SetLocalPosition(cell(i - 1));

    // The leaving item is still listed, hence one less. The values must match what AdvanceLayout
    // reaches by adding: with 2 left of 4 in a row, _width is 2 cells and _gridX is 2.5 - 0.5 = 2
    // cells.
    const int left = Count() - 1;
    _width = _gridSize.x * static_cast<float>(std::min(left, _maxGirdXCount));
    AlignAnchor();
    // In the first row the taker adds half the item's width himself.
    _gridX = cell(left).x - (left < _maxGirdXCount ? _gridSize.x / 2 : 0);
    _gridY = cell(left).z;
}

// With _width 0.6 the anchor sits 0.3 to the left of _offset, and with 0 exactly on it, as after
// OnCreate.
void PlayerHandContainer::AlignAnchor() {
    _handContainerAnchor->SetLocalPosition(Axis::Left * (_width / 2) + _offset);
}

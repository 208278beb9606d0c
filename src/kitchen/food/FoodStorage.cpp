/*
 * Takes finished foods in, at once or by a flight, and keeps them in a list whose order is also
 * their order in the grid. A flying food waits in a second list until it lands; both ways end in
 * `Append`, which locks the food and has the orders checked. Removal looks in both lists, closes
 * the gap in the grid or stops the flight, and then tells the listeners.
 */
#include "kitchen/food/FoodStorage.h"

#include "core/common/StringConstant.h"
#include "core/store/StoreManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "kitchen/RandomPositionGenerator.h"
#include "kitchen/food/Food.h"
#include "service/orders/OrderManager.h"

using Common::Enums::AnimationOptions;

namespace {

/// The index that it had; -1 if it was not there.
int Erase(std::vector<Ref<Food>>& foods, const Food* food) {
    const auto found = std::ranges::find(foods, food, &Ref<Food>::Get);
    if (found == foods.end()) return -1;
    const auto index = found - foods.begin();
    // Keeps the order of the rest, which the grid relies on: a food's index is its cell.
    foods.erase(found);
    return static_cast<int>(index);
}

} // namespace

void FoodStorage::Describe(Fields& fields) {
    fields("_maxCapacity", _maxCapacity);
    fields("_positionGenerator", _positionGenerator);
    fields("_upperAngle", _upperAngle);
    fields("_gridMode", _gridMode);
    fields("_elementRadius", _elementRadius);
    fields("_gridCounts", _gridCounts);
}

void FoodStorage::OnCreate() {
    _diameter = 2 * _elementRadius;
    // Counts are rounded to whole cells, so 2.6 becomes 3 and 0 becomes 1. The minimum of 1 keeps
    // `GetLastPosition` from dividing by zero.
    _gridClampCounts = glm::max(glm::round(_gridCounts), Vec3(1));
}

bool FoodStorage::StoreFood(Food* food, bool isUseRigidbody, bool isImmediately, bool isAnimate, bool isStore) {
    if (IsFullStorage()) {
        Util::SimpleTM::SimpleToastMessage::Show("Storage is Full!!");
        return false;
    }
    ForceStoreFood(food, isUseRigidbody, isImmediately, isAnimate, isStore);
    return true;
}

void FoodStorage::ForceStoreFood(Food* food, bool isUseRigidbody, bool isImmediately, bool isAnimate, bool isStore) {
    // Raised before the food enters either list, so a listener that reads `Count()` doesn't see it
    // yet.
    if (isStore) OnStoreFood(food->Type());
    food->SetCurrentStorage(this);
    if (food->TriggerCollider()) food->TriggerCollider()->SetEnabled(false);
    StoreManager::Instance()->ManageObjectOnDictionary(food->Type(), SaveCategories::Food, food, true);

    const Vec3 target = NextPosition();
    if (!isImmediately) {
        _incomingFoods.emplace_back(food);
        const Quat rotation = Engine::FromEuler({0, 0, _upperAngle}) * Object()->Rotation();
        // The callback runs after this call has returned, so it captures the food and the flag by
        // value. `isUseRigidbody` matters only on this path, and `isAnimate` only on the immediate
        // one.
        food->PlaceAtLocal(target, rotation, nullptr, {this, [=, this] { Land(food, isUseRigidbody); }});
        return;
    }
    SceneObject& object = *food->Object();
    object.SetParent(Object());
    object.SetLocalPose(target, {});
    // The burger warmer's points are world points.
    if (food->CategoryType() == FoodCategoryType::Burger) object.SetPosition(target);
    if (isAnimate) food->AnimateAppearance(AnimationOptions::Shaking);
    Append(food);
}

Vec3 FoodStorage::NextPosition() const {
    if (_gridMode) return GetLastPosition(Count());
    return _positionGenerator ? _positionGenerator->GetRandomPosition() : Vec3();
}

void FoodStorage::Land(Food* food, bool isUseRigidbody) {
    Erase(_incomingFoods, food);
    food->Object()->SetParent(Object());
    if (isUseRigidbody) food->SetRigidbodyKinematic(false);
    Append(food);
}

void FoodStorage::Append(Food* food) {
    food->SetLayer(Engine::Layers::Index(StringConstant::Layer::NON_INTERACTABLE));
    _foods.emplace_back(food);
    // The check comes after the food has joined the list, so that it can count towards an order.
    // There may be no order manager, hence the test.
    if (OrderManager* orders = OrderManager::Instance()) orders->CheckMatchOrders();
}

void FoodStorage::RemoveFood(Food* food) {
    if (const int index = Erase(_foods, food); index >= 0)
        AlignFoods(index);
    else if (Erase(_incomingFoods, food) >= 0)
        food->StopFlights();
    else
        return;
    // Raised after the food has left its list, so listeners see the lower count. A food in neither
    // list returns above without an event.
    OnRemoveFood(food->Type());
}

void FoodStorage::AlignFoods(int index) {
    if (!_gridMode) return;
    // Foods before the gap already lie in the right cells. If index 2 was removed from five foods,
    // only the new indices 2 and 3 move.
    for (int i = std::max(index, 0); i < Count(); ++i) {
        // An order's foods all reach their tray before the first of them is taken off this list.
        if (_foods[i]->Object()->Parent() != Object()) continue;
        _foods[i]->Object()->SetLocalPosition(GetLastPosition(i));
        _foods[i]->AnimateAppearance(AnimationOptions::Shaking);
    }
}

Vec3 FoodStorage::GetLastPosition(int index) const {
    const glm::ivec3 cells = _gridClampCounts;
    // With 2 x 3 x 2 cells, index 9 gives x = 1, y = 4 % 3 = 1 and z = 9 / 6 = 1. Index 12 is one
    // past the last cell and lands on cell 0 again.
    const Vec3 cell(index % cells.x, index / cells.x % cells.y, index / (cells.x * cells.y) % cells.z);
    return cell * _diameter;
}

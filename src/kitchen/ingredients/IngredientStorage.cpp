/*
 * Keeps a pile in a vector used as a stack: storing appends, and removal releases the last. An
 * ingredient is either put in place at once or sent flying in pieces, and the orders are checked
 * when it has arrived.
 */
#include "kitchen/ingredients/IngredientStorage.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "kitchen/RandomPositionGenerator.h"
#include "kitchen/ingredients/Ingredient.h"
#include "service/orders/OrderManager.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

void CheckMatchOrders() {
    if (OrderManager* orders = OrderManager::Instance()) orders->CheckMatchOrders();
}

} // namespace

void IngredientStorage::Describe(Fields& fields) {
    fields("_maxCapacity", _maxCapacity);
    fields("_categoryType", _categoryType);
    fields("_type", _type);
    fields("_positionGenerator", _positionGenerator);
    fields("_upperAngle", _upperAngle);
}

bool IngredientStorage::StoreIngredient(Ingredient* ingredient, bool /*isUseRigidbody*/, bool isImmediately) {
    if (IsFullStorage() || !ingredient->Is(_categoryType, _type)) {
        // A full pile is reported first, even if the ingredient is also of the wrong kind.
        SimpleToastMessage::Show(IsFullStorage() ? "Storage is Full!!" : "Wrong Storage!!");
        return false;
    }
    SceneObject& object = *ingredient->Object();
    object.SetParent(Object());
    // Added before the flight starts, so IsFullStorage counts what is still in the air and later
    // stores cannot overfill the pile.
    _ingredients.emplace_back(ingredient);
    if (!isImmediately) OnStoreIngredient(_type);

    const Vec3 target = _positionGenerator ? _positionGenerator->GetRandomPosition() : Vec3();
    if (ingredient->TriggerCollider()) ingredient->TriggerCollider()->SetEnabled(false);
    // A random turn keeps flown portions from all lying alike; an immediate store uses 0.
    const int yaw = isImmediately ? 0 : Engine::Random::Range(0, 180);
    const Quat rotation = Engine::FromEuler({0, yaw, _upperAngle}) * Object()->Rotation();
    if (isImmediately) {
        object.SetPosition(target);
        object.SetLocalRotation(rotation);
        CheckMatchOrders();
    } else {
        ingredient->PlacePiecesWithEachDelay(ingredient->Pieces(), target, rotation, -1, &CheckMatchOrders);
    }
    return true;
}

void IngredientStorage::RemoveTopIngredient() {
    if (IsEmptyStorage()) return;
    _ingredients.back()->Release();
    // The entry goes before the event is raised, so listeners read the new count.
    _ingredients.pop_back();
    OnRemoveIngredient(_type);
}

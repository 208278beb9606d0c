/*
 * Carries a pooled ingredient between places and looks, and cleans it on its way in and out of
 * use. Looks change through events that components beside it subscribe to, so an undo reaches only
 * those listening at that moment. Release and InitPoolObject both go through ResetLook, which
 * builds on ComeToRest.
 */
#include "kitchen/ingredients/Ingredient.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolKeys.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "kitchen/ingredients/IngredientObjectController.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "kitchen/ingredients/IngredientPiecesController.h"
#include "player/interaction/SizeFitter.h"

using Common::Helper::ObjectPool::GetIngredientKey;

Ingredient* Ingredient::FromPool(IngredientCategoryType category, IngredientType type, SceneObject* parent) {
    return ObjectPoolManager::Instance()->Get<Ingredient>(GetIngredientKey(category, type), parent);
}

void Ingredient::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields("_categoryType", _categoryType);
    fields("_type", _type);
    fields("_initScale", _initScale);
    fields("_changeTimings", _changeTimings);
    fields("_piecesControllerForStacking", _piecesControllerForStacking);
    fields("_piecesControllerForContaining", _piecesControllerForContaining);
    fields("_pieces", _pieces);
}

void Ingredient::Release() {
    // Its looks listen only while it is active, so it first comes out of whatever hides it and is cleaned there.
    Object()->SetParent(nullptr);
    ResetLook();
    // With no parent left, local scale is world scale, so the initial size can be written
    // directly.
    Object()->SetLocalScale(Vec3(_initScale));
    ObjectPoolManager::Instance()->Release(GetIngredientKey(_categoryType, _type), this);
    StoreManager::Instance()->ManageObjectOnDictionary(_type, SaveCategories::Ingredient, this, false);
}

void Ingredient::InitPoolObject(Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& object = *Object();
    object.SetPose(position, rotation);
    // Local over world scale cancels the present parent's factor: local 1, world 2 and an initial
    // size of 3 give 1.5, which is 3 in the world.
    object.SetLocalScale(object.LocalScale() / object.WorldScale() * _initScale);
    object.SetParent(parent);
    ResetLook();
}

void Ingredient::ResetLook() {
    ComeToRest();
    // ComeToRest leaves the contained look alone, so a full reset undoes it separately.
    OnInitContain();
    // The bodies turn kinematic first, so physics no longer moves the pieces when their poses are
    // zeroed.
    SetRigidbodyForPieces(false);
    for (IngredientPiece* piece : _pieces) piece->Transform()->SetLocalPose({}, {});
}

void Ingredient::ComeToRest() {
    StopFlights();
    Engine::Tweens::Kill(Object());
    if (Engine::Collider* trigger = TriggerCollider()) {
        trigger->SetEnabled(false);
        // A flight that is cut short leaves the trigger behind at its destination.
        if (trigger->Object() != Object()) trigger->Object()->SetLocalPose({}, {});
    }
    InitIngredientStack();
    InitIngredientGrab();
}

void Ingredient::PlaceWithChildren(ChangeTiming timing, Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                                   float duration, const Action<>& afterAction) {
    // Fried changes shape at every timing, whatever its list says. Both controllers must exist, or
    // the ingredient flies whole.
    const bool changesShape = _type == IngredientType::Fried || std::ranges::count(_changeTimings, timing) > 0;
    if (!changesShape || !_piecesControllerForStacking || !_piecesControllerForContaining)
        return PlaceAtLocalWithDuration(targetPosition, targetRotation, parent, duration, afterAction);

    // Grab has no poses of its own and uses those for containing.
    const auto& poses = timing == ChangeTiming::Stack ? _piecesControllerForStacking : _piecesControllerForContaining;
    Object()->SetParent(parent);
    PlaceChildrenWithEachDelay(targetPosition, targetRotation, parent, duration, poses->TargetTransforms(),
                               afterAction);
}

void Ingredient::PlaceImmediatlyContain() {
    SceneObject& object = *Object();
    PlaceWithChildren(ChangeTiming::Contain, object.LocalPosition(), object.LocalRotation(), object.Parent(), 0);
    // Calls the controllers directly instead of raising OnContain, so they need not be subscribed
    // yet and other listeners hear nothing.
    for (auto* controller : object.GetAll<IngredientObjectController>())
        if (controller->Timing() == ChangeTiming::Contain) controller->Activate();
}

void Ingredient::SetRigidbodyForPieces(bool isEnabled) {
    for (IngredientPiece* piece : _pieces) piece->SetRigidBody(isEnabled, {});
}

Engine::Bounds Ingredient::Bounds() const {
    return SizeFitter() ? SizeFitter()->Bounds() : Engine::Bounds();
}

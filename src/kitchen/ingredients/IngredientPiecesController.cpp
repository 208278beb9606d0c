/*
 * Offers poses for an ingredient's parts and, while enabled, returns the parts to their initial
 * poses whenever OnInitStack is raised.
 */
#include "kitchen/ingredients/IngredientPiecesController.h"

#include "engine/assets/Fields.h"
#include "kitchen/ingredients/Ingredient.h"

void IngredientPiecesController::Describe(Fields& fields) {
    fields("_targetTransforms", _targetTransforms);
}

void IngredientPiecesController::OnCreate() {
    _ingredient = Get<Ingredient>();
}

void IngredientPiecesController::OnEnable() {
    // A set for containing listens to this event too, so ComeToRest also resets the parts it
    // lists.
    _ingredient->OnInitStack.Add(this, &IngredientPiecesController::InitTransforms);
}

void IngredientPiecesController::OnDisable() {
    _ingredient->OnInitStack.RemoveAll(this);
}

void IngredientPiecesController::InitTransforms() {
    for (const TargetTransform& part : _targetTransforms)
        part.Transform()->SetLocalPose(part.InitPosition(), Engine::FromEuler(part.InitRotation()));
}

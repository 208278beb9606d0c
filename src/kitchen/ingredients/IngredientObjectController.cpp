/*
 * Shows one of two models, depending on a pair of the ingredient's events that the timing selects.
 * It listens only while enabled, so an event raised while it is disabled does not change the
 * models.
 */
#include "kitchen/ingredients/IngredientObjectController.h"

#include "engine/assets/Fields.h"
#include "kitchen/ingredients/Ingredient.h"

void IngredientObjectController::Describe(Fields& fields) {
    fields("_changeTiming", _changeTiming);
    fields("_normalObject", _normalObject);
    fields("_insideObject", _insideObject);
}

void IngredientObjectController::OnCreate() {
    // Moments takes addresses inside this ingredient, so it has to be set before the first
    // OnEnable.
    _ingredient = Get<Ingredient>();
}

void IngredientObjectController::OnEnable() {
    const auto [change, undo] = Moments();
    if (!change) return;
    change->Add(this, &IngredientObjectController::Activate);
    undo->Add(this, &IngredientObjectController::Deactivate);
}

void IngredientObjectController::OnDisable() {
    // Looks the pair up again, so the timing must still be the one that OnEnable used.
    const auto [change, undo] = Moments();
    if (!change) return;
    change->RemoveAll(this);
    undo->RemoveAll(this);
}

std::pair<Event<>*, Event<>*> IngredientObjectController::Moments() const {
    switch (_changeTiming) {
        case ChangeTiming::Stack:
            return {&_ingredient->OnStackFood, &_ingredient->OnInitStack};
        case ChangeTiming::Contain:
            return {&_ingredient->OnContain, &_ingredient->OnInitContain};
        case ChangeTiming::Grab:
            return {&_ingredient->OnGrab, &_ingredient->OnInitGrab};
        case ChangeTiming::None:
            break;
    }
    // Both pointers are null here, which is why the callers test only the first.
    return {};
}

void IngredientObjectController::ActiveInside(bool isActive) {
    if (_normalObject) _normalObject->SetActive(!isActive);
    if (_insideObject) _insideObject->SetActive(isActive);
}

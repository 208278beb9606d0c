/*
 * Picks a box once, when the step is enabled, then polls it each update and completes as soon as
 * it is enabled.
 */
#include "tutorial/actions/EnableIngredientBoxTutorial.h"

#include "engine/assets/Fields.h"
#include "objects/boxes/Box.h"
#include "player/Player.h"
#include "player/body/PlayerMove.h"
#include "tutorial/StepTargets.h"

void EnableIngredientBoxTutorial::OnEnable() {
    TutorialBase::OnEnable();
    // A box type takes precedence; the ingredient is used only when the type is None.
    _targetObject.PointAt(_boxType != BoxType::None ? StepTargets::FirstBox(_boxType)
                                                    : StepTargets::FirstBoxOf(_ingredientType));
}

void EnableIngredientBoxTutorial::UpdateHandler() {
    if (_targetObject.Target() && _targetObject.Target()->IsEnabled()) CompleteTutorial();
}

void EnableIngredientBoxTutorial::CleanUp() {
    _targetObject.Clear();
    // Halts the walk that brought the player here, so that he does not drift on past the box.
    Player::Current()->PlayerMove()->Stop();
}

void EnableIngredientBoxTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_boxType", _boxType);
    fields("_ingredientType", _ingredientType);
    fields.Operation("OnTargetObjectClicked", this, &EnableIngredientBoxTutorial::OnTargetObjectClicked);
}

/*
 * Shows a bun whole or as one half. Init records where both halves rest, EnableBread shows one of
 * them at its target position, and ResetBreads, run by the stack's init event, restores the pair.
 * Sizes are fitted again after each change.
 */
#include "kitchen/ingredients/Bread.h"

#include "core/common/StringConstant.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "player/interaction/SizeFitter.h"

void Bread::Describe(Fields& fields) {
    Ingredient::Describe(fields);
    fields.Required("_upperBread", _upperBread);
    fields.Required("_lowerBread", _lowerBread);
    fields("_upperBreadTargetPos", _upperBreadTargetPos);
    fields("_lowerBreadTargetPos", _lowerBreadTargetPos);
    fields("_animators", _animators);
}

void Bread::Init() {
    Ingredient::Init();
    // Must be read before EnableBread moves a half, because ResetBreads returns to these
    // positions.
    _upperBreadInitPos = _upperBread->LocalPosition();
    _lowerBreadInitPos = _lowerBread->LocalPosition();
}

void Bread::OnEnable() {
    Ingredient::OnEnable();
    OnInitStack.Add(this, &Bread::ResetBreads);
}

void Bread::OnDisable() {
    Ingredient::OnDisable();
    OnInitStack.Remove(this, &Bread::ResetBreads);
}

void Bread::EnableBread(bool isUpper) {
    _upperBread->SetActive(isUpper);
    _lowerBread->SetActive(!isUpper);
    // The hidden half is moved too: with isUpper true, the lower one goes back to its rest
    // position, so switching halves leaves neither displaced.
    _upperBread->SetLocalPosition(isUpper ? _upperBreadTargetPos : _upperBreadInitPos);
    _lowerBread->SetLocalPosition(isUpper ? _lowerBreadInitPos : _lowerBreadTargetPos);
    SizeFitter()->FitSizes(false);
}

void Bread::ResetBreads() {
    _upperBread->SetActive(true);
    _lowerBread->SetActive(true);
    _upperBread->SetLocalPosition(_upperBreadInitPos);
    _lowerBread->SetLocalPosition(_lowerBreadInitPos);
    SizeFitter()->FitSizes(false);
}

void Bread::AnimateAppear() {
    for (Engine::Animator* animator : _animators) animator->SetTrigger(StringConstant::Animation::General::APPEAR);
}

/*
 * Listens to its furniture's focus events while enabled and passes them to the animator, gained
 * focus as the open trigger and lost focus as the close one.
 */
#include "objects/furniture/OpenCloseFurniture.h"

#include "core/common/StringConstant.h"
#include "objects/furniture/AnimationController.h"
#include "objects/furniture/Furniture.h"

void OpenCloseFurniture::OnCreate() {
    _animationController = Get<AnimationController>();
    _furnitrue = Get<Furniture>();
    // With no furniture there are no events to follow, so it switches itself off, and both
    // callbacks below return early.
    if (!_furnitrue) SetEnabled(false);
}

void OpenCloseFurniture::OnEnable() {
    if (!_furnitrue) return;
    _furnitrue->OnEnabled.Add(this, &OpenCloseFurniture::AnimateOpen);
    _furnitrue->OnDisabled.Add(this, &OpenCloseFurniture::AnimateClose);
}

void OpenCloseFurniture::OnDisable() {
    if (!_furnitrue) return;
    _furnitrue->OnEnabled.RemoveAll(this);
    _furnitrue->OnDisabled.RemoveAll(this);
}

void OpenCloseFurniture::AnimateOpen() {
    if (_animationController) _animationController->SetTrigger(StringConstant::Animation::General::OPEN);
}

void OpenCloseFurniture::AnimateClose() {
    if (_animationController) _animationController->SetTrigger(StringConstant::Animation::General::CLOSE);
}

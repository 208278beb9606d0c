/*
 * Adds a lid and a timed pour to a food. `Init` hides the lids and `Release` hides them again,
 * while the pour starts a routine that closes the lid in step with its end.
 */
#include "kitchen/food/Drink.h"

#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"

using Common::Enums::AnimationOptions;

void Drink::Describe(Fields& fields) {
    Food::Describe(fields);
    fields("_lidTransforms", _lidTransforms);
    fields("_lidCloseDuration", _lidCloseDuration);
}

void Drink::Init() {
    Food::Init();
    DisableLid();
}

void Drink::Release() {
    DisableLid();
    AnimateTrigger(StringConstant::Animation::General::INIT);
    _currentButton = nullptr;
    Food::Release();
}

void Drink::DisableLid() {
    for (SceneObject* lid : _lidTransforms) lid->SetActive(false);
}

void Drink::StartDispenseAnimation(float dispenseDuration) {
    AnimateAppearance(AnimationOptions::Scaling | AnimationOptions::Shaking);
    StartRoutine(CloseLidAfter(dispenseDuration - _lidCloseDuration));
}

Routine Drink::CloseLidAfter(float seconds) {
    // A pour of 2 s with a lid time of 0.1 s waits 1.9 s. A pour no longer than the lid time gives
    // zero or less, and the lid closes at once.
    if (seconds > 0) co_await Engine::WaitForSeconds(seconds);
    CloseLid();
}

void Drink::CloseLid() {
    AnimateTrigger(StringConstant::Animation::Drink::CLOSE);
}

void Drink::ResetButtonStatus() {
    if (_currentButton) _currentButton->ResetButton();
    _currentButton = nullptr;
}

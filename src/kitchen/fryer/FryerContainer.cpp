/*
 * Runs a fryer basket from the end of its batch to the moment it is ready again. The timer's end
 * calls `Click`, which sends the cooked fries to the fryer's warmer one by one and starts a wait
 * for the last flight; when that is over, the basket may change category. The fryer's enter and
 * leave events drive only the entered animation. Those bindings all go through the timer, so it
 * must be set before the basket is enabled.
 */
#include "kitchen/fryer/FryerContainer.h"

#include "core/common/Helper.h"
#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/furniture/AnimationController.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

using namespace StringConstant::Animation::General;

void FryerContainer::Describe(Fields& fields) {
    CookerContainer::Describe(fields);
    fields.Required("_timer", _timer);
    fields("_normalPosition", _normalPosition);
    fields("_cookingPosition", _cookingPosition);
    fields("_raiseDuration", _raiseDuration);
    fields("_cookingObjects", _cookingObjects);
    fields("_nonCookingObjects", _nonCookingObjects);
    fields("_cookingEffects", _cookingEffects);
    fields("_animationController", _animationController);
    fields.Operation("SetContainerPosition", this, &FryerContainer::SetContainerPosition);
}

void FryerContainer::Init() {
    CookerContainer::Init();
    // A controller set in the asset wins; the object's own is only the fallback.
    if (!_animationController) _animationController = Get<AnimationController>();
    _player = Player::Current();
}

void FryerContainer::OnEnable() {
    CookerContainer::OnEnable();
    _timer->OnEndedTimer.Add(this, &FryerContainer::Click);
    _timer->Fryer()->OnEnter.Add(this, &FryerContainer::Enter);
    _timer->Fryer()->OnLeave.Add(this, &FryerContainer::Leave);
}

void FryerContainer::OnDisable() {
    CookerContainer::OnDisable();
    _timer->OnEndedTimer.RemoveAll(this);
    _timer->Fryer()->OnEnter.RemoveAll(this);
    _timer->Fryer()->OnLeave.RemoveAll(this);
}

void FryerContainer::Click() {
    TipIntoWarmer();
    // The pile itself says that it is full.
    if (Ingredient* leftOver = GetIngredientWithIndex(GetTopOfIngredientIndex());
        leftOver && !_timer->Fryer()->HasRoomForFries()) {
        // Offered although there is no room, only to get the message. It isn't taken off its slot,
        // so the basket keeps it.
        _timer->Fryer()->StoreIngredient(leftOver);
    }
    PlayFx(true);
    SetAnimationBool(COOKING, false);
    SetAnimationTrigger(FINISHED);
}

void FryerContainer::TipIntoWarmer() {
    SetAnimationBool(WAIT, true);
    PotatoFryer* fryer = _timer->Fryer();
    float flightTime = 0;
    // Room is asked for again before every slot, since each stored fry may take the last of it.
    // With four cooked fries and room for two, slots 0 and 1 are emptied and 2 and 3 stay.
    for (int slot = 0; slot < ContainerCapacity() && fryer->HasRoomForFries(); ++slot) {
        Ingredient* fry = GetIngredientWithIndex(slot);
        // Empty slots and ingredients outside the main category are skipped rather than ending the
        // loop, so a gap doesn't hold back the fries behind it.
        if (!fry || fry->CategoryType() != Category::Main) continue;
        // Off this count first: storing it saves the fryer.
        RemoveIngredient(slot);
        fryer->StoreIngredient(fry);
        flightTime = fry->Duration();
    }
    // Waits as long as the last fry sent takes to fly. If none was sent the time is 0, but the
    // routine still has to run, because it is what takes the wait animation off again.
    StartRoutine(Common::Helper::Routine::WaitRoutine(flightTime, {this, &FryerContainer::FinishToPlaceAtWarmer}));
}

void FryerContainer::FinishToPlaceAtWarmer() {
    // Both tests are made after the flight, when things may have changed: a basket that is cooking
    // again, or that still holds cooked fries, keeps its category.
    if (!_isCooking && CookedCount() == 0) SetCategoryType(Category::Sub);
    SetAnimationBool(WAIT, false);
}

void FryerContainer::Enter() {
    // The basket reacts only to a player who is interacting with empty hands. `Leave` needs no
    // such test, as clearing the flag twice does no harm.
    if (_player->PlayerHandContainer()->IsEmpty() && _player->PlayerInteract()->IsInteracting())
        SetAnimationBool(ENTERED, true);
}

void FryerContainer::Leave() {
    SetAnimationBool(ENTERED, false);
}

void FryerContainer::UpdateContainer(bool isEnable) {
    EnableObjects(isEnable);
    AnimateCooking();
    EnableEffect(isEnable);
}

void FryerContainer::EnableObjects(bool isEnable) {
    for (SceneObject* object : _cookingObjects) object->SetActive(isEnable);
    for (SceneObject* object : _nonCookingObjects) object->SetActive(!isEnable);
}

void FryerContainer::AnimateCooking() {
    PlayFx(false);
    SetAnimationBool(COOKING, true);
    SetAnimationTrigger(COOK);
}

void FryerContainer::EnableEffect(bool isEnable) {
    for (Engine::ParticleEmitter* effect : _cookingEffects) isEnable ? effect->Play() : effect->Stop();
}

void FryerContainer::SetContainerPosition(bool isRaising) {
    // Ends a move still under way, so that a quick raise and lower don't pull the basket to two
    // places. It stops the object's other tweens too.
    Engine::Tweens::Kill(Object());
    Engine::Tweens::MoveLocally(Object(), isRaising ? _cookingPosition : _normalPosition, _raiseDuration);
}

void FryerContainer::SetAnimationBool(int hash, bool value) {
    // A basket without a controller simply goes unanimated; the cooking logic doesn't depend on
    // it.
    if (_animationController) _animationController->SetBool(hash, value);
}

void FryerContainer::SetAnimationTrigger(int hash) {
    if (_animationController) _animationController->SetTrigger(hash);
}

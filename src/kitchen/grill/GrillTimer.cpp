/*
 * Drives one plate's cycle and holds its cooking flag. The start event plays the closing effect
 * and the lid's cook sequence; the after-timer event opens the lid, shows the cooked effect and
 * swaps the patties. The effects and the animation controller may each be absent, and the cycle
 * still runs.
 */
#include "kitchen/grill/GrillTimer.h"

#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"
#include "engine/render/ParticleEmitter.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/station/CookerContainer.h"
#include "objects/furniture/AnimationController.h"

namespace Lid = StringConstant::Animation::Grill;

GrillTimer::GrillTimer()
    : CookTimer({.alreadyCooking = "Grill {0} is already Cooking!!",
                 .notCleared = "Take every cooked patties first!!",
                 .empty = "Grill{0} is empty!!",
                 .started = "Grill {0} has just started cooking!!"}) {}

void GrillTimer::Describe(Fields& fields) {
    CookTimer::Describe(fields);
    fields("_closeEffect", _closeEffect);
    fields("_cookedEffect", _cookedEffect);
}

void GrillTimer::OnCreate() {
    _animationController = Get<AnimationController>();
}

void GrillTimer::OnEnable() {
    CookTimer::OnEnable();
    OnStartTimer.Add(this, &GrillTimer::PlayCookAnimation);
    OnAfterTimer.Add(this, &GrillTimer::PlayOpenAnimation);
    OnAfterTimer.Add(this, &GrillTimer::ReplaceWithCookedPatty);
    // Whatever the lid was doing when the plate was last disabled, it starts open.
    if (_animationController) _animationController->PlayAnimation(Lid::OPEN);
}

void GrillTimer::OnDisable() {
    CookTimer::OnDisable();
    // Removal goes by owner, so the handlers that the plate's container has on these same events
    // stay.
    OnStartTimer.RemoveAll(this);
    OnAfterTimer.RemoveAll(this);
}

Grill* GrillTimer::Grill() const {
    // The leading colons are needed because this method's name hides the class inside GrillTimer.
    if (!_grill) _grill = Object()->GetInParents<::Grill>();
    return _grill;
}

Cooker* GrillTimer::Station() const {
    return Grill();
}

void GrillTimer::PlayCookAnimation() {
    if (_closeEffect) _closeEffect->Play();
    if (_animationController) _animationController->PlaySequentialAnimations(Lid::COOK_SEQUENCE);
}

void GrillTimer::PlayOpenAnimation() {
    if (_cookedEffect) {
        // Activated before playing, since DisableCookedVFX leaves the object inactive.
        _cookedEffect->Object()->SetActive(true);
        _cookedEffect->Play();
    }
    if (_animationController) _animationController->PlayAnimation(Lid::OPEN);
}

void GrillTimer::ReplaceWithCookedPatty() {
    // Dropped first, so the plate no longer counts as cooking when the station checks its audio.
    _isCooking = false;
    Container()->SwapForCooked();
    Station()->CheckAudio();
}

void GrillTimer::DisableCookedVFX() {
    if (_cookedEffect) _cookedEffect->Object()->SetActive(false);
}

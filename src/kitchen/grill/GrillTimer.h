#pragma once

#include "kitchen/station/CookTimer.h"

namespace Engine {
class ParticleEmitter;
}
class AnimationController;
class Grill;

/// A grill plate's button and timer. It works the plate's lid, and swaps the patties when the time is up.
class GrillTimer : public CookTimer {
public:
    GrillTimer();

    void Describe(Fields& fields) override;

    bool IsCooking() const override { return _isCooking; }
    ::Grill* Grill() const;

    void PlayCookAnimation();
    void PlayOpenAnimation();
    void ReplaceWithCookedPatty();
    void DisableCookedVFX();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeginCooking() override { _isCooking = true; }
    Cooker* Station() const override;

private:
    mutable Ref<::Grill> _grill;
    bool _isCooking = false;
    Ref<AnimationController> _animationController;
    Ref<Engine::ParticleEmitter> _closeEffect;
    Ref<Engine::ParticleEmitter> _cookedEffect;
};

#pragma once

#include "kitchen/fryer/FryerTimer.h"
#include "kitchen/station/CookerContainer.h"

namespace Engine {
class ParticleEmitter;
}
class AnimationController;
class Player;

/// One basket of the fryer. It empties itself into the warmer when its batch is done.
class FryerContainer : public CookerContainer {
public:
    FryerContainer() : CookerContainer(SoundId::Fryer_Cooking) {}

    void Describe(Fields& fields) override;
    void Init() override;

    FryerTimer* Timer() const override { return _timer; }
    bool IsCooking() const { return _isCooking; }
    void SetIsCooking(bool isCooking) { _isCooking = isCooking; }

    /// The batch is done.
    void Click();
    /// Sends the cooked fries to the pile. Those that it has no room for stay here, counted.
    void TipIntoWarmer();
    /// The last fry has landed: an emptied basket takes potatoes again.
    void FinishToPlaceAtWarmer();

    /// The player docks at the fryer, and leaves.
    void Enter();
    void Leave();

    /// Takes the look and the sound of cooking, or of rest.
    void UpdateContainer(bool isEnable);
    void EnableObjects(bool isEnable);
    void AnimateCooking();
    void EnableEffect(bool isEnable);
    /// True moves it to its cooking position, false back.
    void SetContainerPosition(bool isRaising);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAnimationBool(int hash, bool value);
    void SetAnimationTrigger(int hash);

    Ref<FryerTimer> _timer;
    Vec3 _normalPosition;
    Vec3 _cookingPosition;
    float _raiseDuration = 0.2f;
    std::vector<Ref<SceneObject>> _cookingObjects;
    std::vector<Ref<SceneObject>> _nonCookingObjects;
    std::vector<Ref<Engine::ParticleEmitter>> _cookingEffects;
    bool _isCooking = false;
    Ref<AnimationController> _animationController;
    Ref<Player> _player;
};

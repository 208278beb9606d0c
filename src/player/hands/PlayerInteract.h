#pragma once

#include "core/game/BaseBehaviour.h"

class FPSCamera;
class IInteractable;
class InteractableObject;
class PlayerData;

/// The focus ray: several times a second it gives the focus to whatever lies in the middle of the view.
class PlayerInteract : public BaseBehaviour {
public:
    /// The focus has changed.
    Event<> OnEnabled;
    /// A test found nothing to focus.
    Event<> OnDisabled;
    Event<> OnRayHit;
    Event<> OnRayMiss;

    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateHandler() override;

    void PerformRaycast();
    /// A box or a piece of furniture was taken up or put down. The ray rests meanwhile, and afterwards gives the
    /// focus anew, even to the object that had it.
    void GrabObject(InteractableObject* object, bool isGrab);
    void DisableInteract(bool disabled);
    void SetInteractGeneralObjects(bool isInteract);

    /// Left as it was while the ray rests.
    IInteractable* CurrentInteractObject() const { return _currentInteractingObject; }
    /// The ray runs: no box or furniture is held.
    bool IsInteracting() const { return _isInteracting; }
    /// False from the start of a docking to the start of the step back.
    bool IsInteractGeneralObject() const { return _isInteractGeneralObject; }
    /// The seconds that the move to a station takes.
    float EnterDuration() const { return _enterDuration; }
    LayerMask FocusMask() const { return _layerMask; }

    int CurrentContainerCount() const { return _currentContainerCount; }
    void SetCurrentContainerCount(int count) { _currentContainerCount = std::max(count, 0); }

protected:
    void OnStart() override;

private:
    void CheckInteractableObject();
    void DropPreviousFocus();

    float _checkInterval = 0.1f;
    LayerMask _layerMask;
    float _nextCheckTime = 0;
    float _enterDuration = 0.2f;
    Ref<IInteractable> _prevInteractingObject;
    Ref<IInteractable> _currentInteractingObject;
    const PlayerData* _playerData = nullptr;
    Ref<FPSCamera> _fpsCamera;
    bool _isInteracting = true;
    bool _isInteractGeneralObject = true;
    /// The next test gives the focus anew, even to the object that has it.
    bool _isFocusStale = false;
    Engine::Ray _ray;
    int _currentContainerCount = 0;
};

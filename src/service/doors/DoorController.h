#pragma once

#include "core/Types.h"

namespace Engine {
class Animator;
class SoundEmitter;
} // namespace Engine
class Store;

/// The entrance, whose forward points to the street. It opens for whatever enters its trigger, counts the customers
/// in and out, and starts the music when the player comes in.
class DoorController : public Component {
public:
    /// An opened door stays `Opening` until it closes.
    enum class DoorState { Closed, Opening, Open, Closing };

    DoorState CurrentState() const { return currentState; }
    SceneObject* Transform() const { return Object(); }

    void OpenDoor();
    void CloseDoor();
    /// Shuts it at once, and forgets whatever stood in it.
    void InitDoor();
    void PlaySound();
    /// Takes the store that it stands under.
    void FindStore();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOpen() const { return currentState == DoorState::Opening || currentState == DoorState::Open; }
    bool IsOutside(const Engine::Collider& other, std::string_view tag) const;
    Routine AutoCloseDoor();
    Routine WaitForAnimation(Ref<Engine::Animator> animator, std::string stateName, DoorState nextState);

    bool _findStore = false;
    Ref<Store> _store;
    Ref<Engine::Animator> _doorAnimator;
    Ref<Engine::SoundEmitter> _audioSource;
    float _autoCloseDelay = 1;
    int _objectsInTrigger = 0;
    Engine::RoutineHandle _closeRoutine;
    DoorState currentState = DoorState::Closed;
};

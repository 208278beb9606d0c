#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

namespace Engine {
class Animator;
class CapsuleCollider;
} // namespace Engine
class Furniture;
class PlayerCameraData;
class PlayerData;
class PlayerGroundChecker;
class PlayerHandContainer;
class PlayerInteract;
class PlayerMove;
class PlayerPlaceHandler;
class PlayerSaveableData;
class PlayerSelectionMode;
class PlayerTakeHandler;

/// The first-person player: gathers the body's parts and anchors, and relays the record's values and events.
/// Its object stands at the feet and never turns; looking turns `FpsBodyAnchor`.
class Player : public Component {
public:
    Event<> ChangeLevelEvent;
    Event<int> LevelEvent;
    Event<int> ExpEvent;
    Event<float> MoneyEvent;
    Event<float> MoneyToReturnEvent;
    Event<int> EnergyEvent;

    /// The game manager's player.
    static Player* Current();

    void Describe(Fields& fields) override;
    void Init();
    void Load();

    // The parts can be asked for during start-up, before the player's own creation.
    ::PlayerMove* PlayerMove();
    ::PlayerInteract* PlayerInteract();
    ::PlayerSelectionMode* PlayerSelectionMode();
    ::PlayerHandContainer* PlayerHandContainer();
    ::PlayerTakeHandler* PlayerTakeHandler();
    ::PlayerPlaceHandler* PlayerPlaceHandler();
    Engine::CapsuleCollider* Collider();
    Engine::Animator* Animator();
    ::PlayerGroundChecker* PlayerGroundChecker() const { return _playerGroundChecker; }

    const ::PlayerCameraData* CameraData() const { return _cameraData; }
    const ::PlayerData* PlayerData() const { return _playerData; }
    ::PlayerSaveableData* PlayerSaveableData() const { return _playerSaveableData; }
    void SetPlayerSaveableData(::PlayerSaveableData* record);

    SceneObject* Transform() const { return Object(); }
    /// Carried furniture stands on the floor below this when the view points at no floor.
    SceneObject* PlaceableAnchor() const { return _placeableAnchor; }
    /// The pivot that carries the camera.
    SceneObject* FpsBodyAnchor() const { return _fpsBodyAnchor; }
    /// Where a box or the cash handed over is held.
    SceneObject* HandAnchor() const { return _handAnchor; }
    /// Shifts the pivot from where it started.
    void SetFPSBodyLocalPosition(Vec3 additionalLocalPos);
    Vec3 FPSBodyOffset() const { return _fpsBodyAnchor->LocalPosition() - _initFPSBodyLocalPosition; }

    /// The station that the player is docked at: from the end of the move there to the end of the step back.
    Furniture* CurrentEnteredFurniture() const { return _currentEnteredFurniture; }
    void SetCurrentEnteredFurniture(Furniture* furniture);
    bool IsGrounded() const { return _isGround; }
    void SetIsGrounded(bool isGrounded) { _isGround = isGrounded; }

    // These set absolute values. Without a record they do nothing and read as 0.
    void SetLevel(int level);
    void SetExp(int exp);
    void SetDay(int day);
    void SetTime(float time);
    void SetCurrency(Common::Enums::CurrencyType type, float amount);
    int GetLevel() const;
    int GetExp() const;
    int GetDay() const;
    float GetTime() const;
    float GetCurrency(Common::Enums::CurrencyType type) const;

protected:
    void OnCreate() override;

private:
    template <class T>
    T* Part(Ref<T>& cached);
    void CreateGroundChecker();

    Ref<::PlayerMove> _playerMove;
    Ref<::PlayerGroundChecker> _playerGroundChecker;
    Ref<::PlayerInteract> _playerInteract;
    Ref<::PlayerSelectionMode> _playerSelectionMode;
    Ref<::PlayerHandContainer> _playerHandContainer;
    Ref<::PlayerTakeHandler> _playerTakeHandler;
    Ref<::PlayerPlaceHandler> _playerPlaceHandler;
    Ref<Engine::CapsuleCollider> _collider;
    Ref<Engine::Animator> _animator;
    Ref<Furniture> _currentEnteredFurniture;

    const ::PlayerCameraData* _cameraData = nullptr;
    const ::PlayerData* _playerData = nullptr;
    Ref<::PlayerSaveableData> _playerSaveableData;

    Ref<SceneObject> _placeableAnchor;
    Ref<SceneObject> _fpsBodyAnchor;
    Ref<SceneObject> _handAnchor;
    bool _isGround = false;
    Vec3 _initFPSBodyLocalPosition;
};

#pragma once

#include "player/interaction/PlaceableObject.h"

namespace Engine {
class Animator;
}
class BoxInteract;
class BoxMove;

/// Base of the delivered boxes. A box lies about, is held, opened and emptied, and is thrown down again or recycled.
/// Its origin is the middle of its bottom.
class Box : public PlaceableObject {
public:
    /// It gained the focus, and lost it.
    Event<> OnEnabled;
    Event<> OnDisabled;
    /// The player takes it.
    Event<> OnInteract;
    Event<> OnOpen;
    Event<> OnClose;
    /// Tells whether the pose under the new parent is the one it has in the hand.
    Event<bool> OnMoveToTarget;
    Event<> OnMoveToPlayerHand;
    /// Thrown down.
    Event<> OnThrow;
    /// Out of the hand by the throw button, into a trash can or not.
    Event<> OnThrowOut;
    Event<> OnThrowOutAnytime;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnCollisionEnter(const Engine::Collision&) override { Save(); }

    void Disable() override;
    void Enable() override;
    /// Takes it into the hand.
    void Interact() override { OnInteract(); }
    void Release() override;
    void OnPointerUp() override;

    /// Deletes its record as the recycling starts.
    virtual void DeleteBox() {}
    /// Ends being held.
    virtual void ResetBox();
    virtual void ResetBoxButtons();
    virtual void Open();
    virtual void Close();

    /// Readies a box from the pool for its delivery.
    void InitBox();
    /// Stores the state, fits the buttons of a held box to it and saves. The lid does not move.
    void SetState(Common::Enums::OpenState state);
    /// The throw button.
    void ThrowBox();
    void EnableThrowButton();

    using PlaceableObject::MoveToTarget;
    void MoveToTarget(SceneObject* targetTransform, bool useOffset, const Action<>& action = {});
    void MoveToPlayerHand();
    /// The flight into a trash can. It shrinks over `duration`, beginning after `waitForSeconds`.
    void MoveBezierWithScale(Vec3 targetPoint, float targetScale, float duration, float waitForSeconds);

    Common::Enums::BoxType Type() const { return _type; }
    float ThrowingDuration() const { return _throwingDuration; }
    /// What it was last moved under: the hand or a fridge's slot.
    SceneObject* TargetTransform() const { return _targetTransform; }
    ::BoxInteract* BoxInteract() const { return _boxInteract; }
    ::BoxMove* BoxMove() const { return _boxMove; }
    Common::Enums::OpenState State() const { return _state; }
    bool IsOpen() const { return _state == Common::Enums::OpenState::Opened; }
    bool IsHeld() const { return _isHeld; }
    void SetIsHeld(bool isHeld) { _isHeld = isHeld; }
    bool IsEmpty() const { return _isEmpty; }
    void SetIsEmpty(bool isEmpty) { _isEmpty = isEmpty; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Common::Enums::BoxType _type = Common::Enums::BoxType::None;
    Common::Enums::OpenState _state = Common::Enums::OpenState::Closed;

private:
    void SetBoxLayerToFPS();
    void SwingLid(bool isOpen);

    float _throwingDuration = 0.5f;
    Ref<SceneObject> _targetTransform;
    bool _isHeld = false;
    bool _isEmpty = false;
    Ref<::BoxInteract> _boxInteract;
    Ref<::BoxMove> _boxMove;
    Ref<Engine::Animator> _animator;
};

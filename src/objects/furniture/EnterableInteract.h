#pragma once

#include "core/Types.h"

class Furniture;
class Player;

/// Docks the player at the station that it sits beside: a short glide to a fixed pose, where walking, looking and
/// the focus rest until the player leaves.
class EnterableInteract : public Component {
public:
    /// The glide to the station has ended.
    Event<> OnReached;

    /// The station that has the player: from the start of the glide there to the start of the step back.
    static EnterableInteract* Current();

    void Describe(Fields& fields) override;

    virtual void Enable() {}
    virtual void Disable();
    virtual void Enter();
    virtual void Leave();

    /// Entering does nothing while another station has the player, leaving nothing unless this one has him.
    void SetEnterState(bool isEnter, bool isEnableLeaveButton, const Action<>& leaveAction);
    void PlacePlayer(bool isEnter, bool isEnableLeaveButton, const Action<>& leaveAction);
    /// This station has the player. After the base `Enter`, it tells whether the docking was accepted.
    bool IsEntered() const { return Current() == this; }
    /// Another station has the player, or he is still stepping back from it.
    bool IsDockedElsewhere() const;
    /// Whether its last docking offered the leave button.
    bool HasLeaveButton() const { return _hasLeaveButton; }
    /// Where the player stands while docked.
    Vec3 EnterPoint() const;

    ::Furniture* Furniture() const { return _furniture; }
    ::Player* Player() const { return _player; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The hands are empty and hold no box or furniture.
    bool AreHandsFree() const;

    Ref<::Furniture> _furniture;
    Ref<::Player> _player;

private:
    void RequestEnter();
    Routine Glide(bool isEnter, Action<> onDone);
    void Arrive(bool isEnableLeaveButton, Action<> leaveAction);

    /// In the furniture's frame; y raises the eyes.
    Vec3 _enterPosition;
    Vec3 _enterEulerAngles;
    float _leaveDistance = 1;
    Quat _localRotation;
    bool _hasLeaveButton = false;
};

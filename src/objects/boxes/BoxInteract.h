#pragma once

#include "core/Types.h"

class Box;
class TrashCan;

/// The buttons of a box, and its way into a trash can.
class BoxInteract : public Component {
public:
    /// The held box is aimed at a trash can.
    bool FoundTrashCan() const { return _foundTrashCan; }
    /// On its way into the can.
    bool IsRecycling() const { return _recycling.IsRunning(); }

    void Interact();
    void Enable();
    void Disable();
    void Throw();

    void FindTrashCan();
    void InitTrashCan();
    void ThrowOutOnTrashCan();
    void ThrowOut();
    void BoxRelease();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ReleaseAfter(float seconds);

    Ref<Box> _box;
    Ref<TrashCan> _trashCan;
    bool _foundTrashCan = false;
    RoutineHandle _recycling;
};

#pragma once

#include "playtest/Pilot.h"

namespace Playtest {

/// The left thumb on the joystick and the right one on the look panel, steered a frame at a time. The left one
/// goes down first and comes up last, so that a look is never taken for a tap.
class Thumbs {
public:
    /// `Stuck` unless the player is free to walk.
    explicit Thumbs(Pilot& pilot);

    /// Runs one frame, walking by `stride` (in the world, no longer than 1) and turning towards `lookAt`.
    /// Returns the degrees that are left to turn.
    float Step(Vec3 stride, Vec3 lookAt);
    void Lift() { _pilot.LiftAll(); }

private:
    void Turn(Vec2 degrees);

    Pilot& _pilot;
    Vec2 _lookPoint;
};

} // namespace Playtest

/*
 * Turns a walking direction and a point to look at into finger positions, frame by frame. The
 * constructor rests the left thumb on the middle of the joystick; Step then moves it and lets Turn
 * drag the right one across the look panel. Turn keeps the last drag position in _lookPoint, which
 * counts only while that thumb is down.
 */
#include "playtest/skills/Thumbs.h"

#include "core/save/PlayerSaveableData.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "engine/app/Platform.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "player/Player.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr int LeftThumb = 0;
constexpr int RightThumb = 1;
constexpr float FastestTurn = 420;  // degrees a second
constexpr float GripWiggle = 0.04f; // of the screen's height: enough for a drag to begin

Joystick* Stick() {
    return UIManager::InGameUI()->MoveJoyStick();
}

/// Yaw to the right and pitch upward.
Vec2 TurnTowards(Vec3 point) {
    const SceneObject* head = Player::Current()->FpsBodyAnchor();
    Vec3 wanted = ToEuler(RotationFacing(point - head->Position()));
    Vec3 present = head->EulerAngles();
    return {ShortestTurn(present.y, wanted.y), -ShortestTurn(present.x, wanted.x)};
}

Vec2 FreeSpotOnLookPanel() {
    const SceneObject* panel = UIManager::InGameUI()->BackgroundPanelEvents()->Object();
    for (Vec2 fraction : {Vec2(0.5f, 0.5f), {0.6f, 0.6f}, {0.4f, 0.4f}, {0.5f, 0.3f}})
        if (Ui::TopmostAt(fraction * Screen::Size()) == panel) return fraction * Screen::Size();
    throw Stuck("the look panel is hidden or covered");
}

} // namespace

Thumbs::Thumbs(Pilot& pilot) : _pilot(pilot) {
    pilot.LiftAll();
    if (!pilot.CanPress(Stick())) throw Stuck("the player cannot walk: the joystick is hidden or covered");
    pilot.Touch(LeftThumb, FingerAction::Down, Stick()->ScreenPointOf({0, 0}));
    pilot.Frame();
}

float Thumbs::Step(Vec3 stride, Vec3 lookAt) {
    // The stick works relative to the view, so the yaw is taken out of the world stride: at yaw
    // 90, a stride along the view becomes (0, 0, 1), full ahead.
    Vec3 ahead = AngleAxis(-Player::Current()->FpsBodyAnchor()->EulerAngles().y, Axis::Up) * stride;
    _pilot.Touch(LeftThumb, FingerAction::Move, Stick()->ScreenPointOf({ahead.x, ahead.z}));
    Turn(TurnTowards(lookAt));
    _pilot.Frame();
    return glm::length(TurnTowards(lookAt));
}

void Thumbs::Turn(Vec2 degrees) {
    if (!_pilot.IsDown(RightThumb)) {
        _lookPoint = FreeSpotOnLookPanel();
        _pilot.Touch(RightThumb, FingerAction::Down, _lookPoint);
        _pilot.Frame();
        _lookPoint.x += std::copysign(GripWiggle * Screen::Size().y, degrees.x);
        _pilot.Touch(RightThumb, FingerAction::Move, _lookPoint);
        return;
    }
    // At sensitivity 5 and frames of 0.02 s a pixel turns 0.1 degrees, so the 8.4 degrees allowed
    // per frame take 84 pixels. The floor of 0.1 keeps the division below finite.
    float degreesPerPixel = std::max(Player::Current()->PlayerSaveableData()->Sensitivity(), 0.1f) * _pilot.FrameTime();
    Vec2 step = ClampLength(Vec3(degrees, 0), FastestTurn * _pilot.FrameTime());
    // Clamping shortens the drag at the edge: with 84 pixels wanted, fewer than 41 left lift the
    // thumb. Steps under 2 pixels never do, as the limit is then negative.
    Vec2 next = glm::clamp(_lookPoint + step / degreesPerPixel, Vec2(0), Screen::Size());
    // At the edge of the screen the thumb lets go, to start again from the middle.
    bool atEdge = glm::distance(next, _lookPoint) < 0.5f * glm::length(step) / degreesPerPixel - 1;
    _pilot.Touch(RightThumb, atEdge ? FingerAction::Up : FingerAction::Move, atEdge ? _lookPoint : next);
    _lookPoint = next;
}

} // namespace Playtest

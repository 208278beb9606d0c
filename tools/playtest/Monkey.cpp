#include "playtest/Monkey.h"

#include "engine/app/Platform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSurvey.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Walking.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float NearRange = 3;
constexpr float MeanTimeBetweenWanders = 5;
/// Picked as often as the others, the controls that are always there would keep the monkey in the windows all day.
constexpr float ChanceOfStandingControl = 0.06f;
constexpr float ChanceOfLongPress = 0.3f;

bool IsAlwaysThere(const UiSurvey::Item& control) {
    const std::string& name = control.object->Name();
    return name == "SettingButton" || name == "ComputerButton" || name == "JumpButton" || name == "CheatButton" ||
           name == "MoveJoyStick";
}

/// After the developer panel's wipe nothing matches its record any more, and rightly so.
bool WouldWipeTheSave(Vec2 point) {
    const SceneObject* element = Ui::TopmostAt(point);
    return element && element->Path().find("/Wipe") != std::string::npos;
}

} // namespace

void Monkey::Play(float seconds) {
    _pilot.LiftAll();
    _gestures = {};
    _pilot.For(seconds, [this] {
        while (true) {
            if (_chance.Value() < _pilot.FrameTime() / MeanTimeBetweenWanders) Wander();
            for (int finger = 0; finger < std::ssize(_gestures); ++finger) Advance(finger);
            _pilot.Frame();
        }
    });
}

void Monkey::Advance(int finger) {
    Gesture& gesture = _gestures[finger];
    gesture.age += _pilot.FrameTime();
    if (_pilot.IsDown(finger)) {
        Vec2 point =
            gesture.travelTime > 0 ? Lerp(gesture.from, gesture.to, gesture.age / gesture.travelTime) : gesture.from;
        _pilot.Touch(finger, gesture.age < gesture.downTime ? FingerAction::Move : FingerAction::Up, point);
    } else if (gesture.age >= gesture.endTime) {
        gesture = NextGesture(finger);
        if (!WouldWipeTheSave(gesture.from)) _pilot.Touch(finger, FingerAction::Down, gesture.from);
    }
}

Monkey::Gesture Monkey::NextGesture(int finger) {
    Gesture gesture;
    float kind = _chance.Value();
    gesture.from = kind < 0.45f ? PointOnAControl() : kind < 0.8f ? PointOnSomethingNear() : AnyPoint();
    gesture.to = gesture.from;
    gesture.downTime = _chance.Range(0.0f, 0.12f);

    float manner = _chance.Value();
    if (manner < 0.04f) {
        gesture.downTime = _chance.Range(0.5f, 3.0f);
    } else if (manner < 0.2f) {
        gesture.to = glm::clamp(gesture.from + _chance.InDisc() * Screen::Size() * 0.25f, Vec2(0), Screen::Size());
        gesture.travelTime = _chance.Range(0.05f, 0.4f);
        gesture.downTime = gesture.travelTime + _chance.Range(0.0f, 0.6f);
    }
    // The other fingers come seldom: only the first on the screen can tap the world.
    gesture.endTime = gesture.downTime + _chance.Range(0.0f, finger == 0 ? 0.25f : 3.0f);
    return gesture;
}

// Chance alone would spend the day facing a wall, so now and then the monkey goes up to something.
void Monkey::Wander() {
    std::vector<SceneObject*> things;
    for (auto* thing : Scene::FindAll<InteractableObject>())
        if (!thing->Object()->Parent() || dynamic_cast<Furniture*>(thing) || dynamic_cast<Box*>(thing))
            things.push_back(thing->Object());
    // With a piece in its arms it makes for the areas, or it would never put the piece down.
    if (const Furniture* piece = CarriedPiece(); piece && _chance.Value() < 0.5f) {
        things.clear();
        for (const FurnitureArea* area : AreaManager::Instance()->AreasOf(piece->Type()))
            things.push_back(area->Object());
    }
    if (things.empty()) return;
    const SceneObject* thing = OneOf(things);
    try {
        WalkTo(_pilot, thing->Position() - thing->Forward() * _chance.Range(1.0f, 2.0f),
               thing->Position() + Axis::Up * _chance.Range(0.1f, 1.0f));
        // Among the other fingers a long press seldom lasts.
        if (_chance.Value() < ChanceOfLongPress) {
            _pilot.Wait(0.15f);
            _pilot.Press("InteractButton", Player::Current()->PlayerData()->FurniturePickupTime() + 0.2f);
        }
    } catch (const Stuck&) {
        // Docked, or in a window: the monkey has to find its own way out.
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_chance.Value(), _chance.Value()} * Screen::Size();
}

Vec2 Monkey::PointOnAControl() {
    auto controls = UiSurvey::Controls();
    if (_chance.Value() > ChanceOfStandingControl) std::erase_if(controls, IsAlwaysThere);
    if (controls.empty()) return PointOnSomethingNear();
    const Rect& rect = OneOf(controls).rect;
    return rect.min + rect.size * Vec2{_chance.Range(0.15f, 0.85f), _chance.Range(0.15f, 0.85f)};
}

Vec2 Monkey::PointOnSomethingNear() {
    std::vector<Vec2> points{Screen::Size() * 0.5f};
    if (const Camera* camera = Camera::Main()) {
        Bounds around{camera->Object()->Position(), Vec3(2 * NearRange)};
        for (const Collider* collider :
             Physics::Overlap(around, LayerMask::Of({"Interactable", "Direct Interactable", "Box"}))) {
            Vec3 point = camera->ToScreen(collider->WorldBounds().center);
            if (point.z > 0 && Screen::SafeArea().Contains(point)) points.emplace_back(point);
        }
    }
    return OneOf(points);
}

} // namespace Playtest

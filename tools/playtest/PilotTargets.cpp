// How a pilot finds the place to touch for a control or a world object.

#include <fmt/core.h>

#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/WorldTouches.h"
#include "player/camera/FPSCamera.h"
#include "player/interaction/IInteractable.h"
#include "playtest/Finding.h"
#include "playtest/Pilot.h"

using namespace Engine;

namespace Playtest {
namespace {

// An element without a Control is judged only by being active and by what UiSurvey finds; one with
// a Control must also be enabled and usable.
std::optional<Vec2> PressPoint(SceneObject& element) {
    const auto* control = element.Get<Control>();
    if (!element.IsActive() || (control && (!control->Enabled() || !control->IsUsable()))) return std::nullopt;
    return UiSurvey::PointOn(element);
}

// A match counts only if it can be pressed now, so a hidden control does not stand in the way of a
// visible one with the same name. Among several the first in the survey's order wins. A label
// matches with its tags or without.
SceneObject* PressableNamed(std::string_view name) {
    for (const auto& control : UiSurvey::Controls())
        if ((IsNamed(*control.object, name) || control.text == name || WithoutTags(control.text) == name) &&
            PressPoint(*control.object))
            return control.object;
    return nullptr;
}

// A hit on a part under the object counts as well, since colliders often sit on children.
bool ClickReaches(Vec2 point, SceneObject& object) {
    const SceneObject* hit = WorldTouches::ObjectAt(point);
    return hit && hit->IsUnder(&object);
}

// Asks the player's camera what it would interact with at that point, and accepts only this
// object's own interactable. Without an FPSCamera the answer is false.
bool TapReaches(Vec2 point, SceneObject& object) {
    auto* interactable = object.Get<IInteractable>();
    return interactable && FPSCamera::Instance() && FPSCamera::Instance()->InteractableAt(point) == interactable;
}

} // namespace

bool Pilot::CanPress(const Component* control) const {
    return control && PressPoint(*control->Object());
}

bool Pilot::CanPress(std::string_view name) const {
    return PressableNamed(name) != nullptr;
}

void Pilot::Press(const Component* control, float seconds) {
    if (!control) throw Stuck("the control to press does not exist");
    // The point is worked out at the moment of the press, so a control that has since been covered
    // or disabled ends in Stuck rather than in a tap on whatever lies over it.
    PressObject(*control->Object(), seconds);
}

void Pilot::Press(std::string_view name, float seconds) {
    SceneObject* control = PressableNamed(name);
    if (!control) throw Stuck(fmt::format("no control '{}' can be pressed: it is missing, hidden or covered", name));
    PressObject(*control, seconds);
}

void Pilot::PressObject(SceneObject& control, float seconds) {
    auto point = PressPoint(control);
    if (!point) throw Stuck(control.Path() + " is hidden, covered or switched off");
    TapAt(*point, seconds);
}

void Pilot::ScrollTo(SceneObject& element) {
    constexpr int MostDrags = 20;
    constexpr float ShortestDrag = 60;
    auto* view = element.GetInParents<ScrollView>();
    // Each round measures again after the drag, since the view need not have moved by exactly the
    // dragged distance. Giving up is silent: a press that follows is what reports an element still
    // out of reach.
    for (int drags = 0; view && drags < MostDrags; ++drags) {
        Rect window = view->Get<UiRect>()->ScreenRect();
        Rect wanted = element.Get<UiRect>()->ScreenRect();
        // How far the content has to move. If the window spans 100 to 500 and the element 40 to
        // 80, the first term gives 60 and the second 0, so the content goes up by 60. For an
        // element larger than the window the terms pull against each other and cancel once it is
        // centred.
        Vec2 move = glm::max(window.min - wanted.min, Vec2(0)) + glm::min(window.Max() - wanted.Max(), Vec2(0));
        if (glm::length(move) < 2) return;
        // Lengthens the drag so that a small gap still makes a clear movement: 60 becomes 120,
        // within the limit of 320 for a window of 400. The sign of zero is zero, so an axis
        // already in view is left alone.
        move = glm::clamp(move + glm::sign(move) * ShortestDrag, window.size * -0.8f, window.size * 0.8f);
        Vec2 before = view->Offset();
        Drag(window.Center() - move * 0.5f, window.Center() + move * 0.5f);
        // The view is at its end or does not scroll, and further drags would change nothing.
        if (view->Offset() == before) return;
    }
}

bool Pilot::Shows(std::string_view text) const {
    return std::ranges::any_of(UiSurvey::Texts(),
                               [text](const auto& item) { return item.text.find(text) != text.npos; });
}

std::optional<Vec2> Pilot::PointOn(SceneObject& object) const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::vector<Vec2> points;
    for (Vec3 spot : SpotsOn(object, LayerMask::Everything()))
        if (Vec3 point = camera->ToScreen(spot); point.z > 0) points.emplace_back(point);
    // The middle of the screen is the last resort, tried after the object's own spots.
    points.push_back(Screen::Size() * 0.5f);
    std::erase_if(points, [](Vec2 point) {
        return !Screen::SafeArea().Contains(point) || Ui::IsOverLayer(point, Layers::Index("UI"));
    });

    // What has the focus takes taps from the player's camera; anything else only hears clicks.
    const auto* interactable = object.Get<IInteractable>();
    bool focused = interactable && interactable->IsEnabled();
    // All points are tried in the likelier way before any is tried in the other. For a focused
    // object, a tap that reaches it at the third point is therefore preferred to a click at the
    // first.
    for (auto reaches : {focused ? TapReaches : ClickReaches, focused ? ClickReaches : TapReaches})
        for (Vec2 point : points)
            if (reaches(point, object)) return point;
    return std::nullopt;
}

void Pilot::Tap(SceneObject& object) {
    // No frame runs between finding the point and touching it, so the scene cannot shift in
    // between.
    auto point = PointOn(object);
    if (!point) throw Stuck(object.Path() + " does not show anywhere that a finger can reach");
    TapAt(*point);
}

} // namespace Playtest

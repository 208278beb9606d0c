/*
 * Follows each finger from its touch to its lift and calls the handlers on the objects concerned.
 * Step goes through the frame's touches: Begin picks the target and the receivers, Move starts and
 * continues a drag, Lift delivers the click, and EndPress and EndDrag close what was opened. A
 * finger that went down on nothing gets no entry, so its later touches are skipped. The listeners
 * are recorded when a press or a drag begins, and that same list hears of its end.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WorldTouches.h"

namespace Engine {
namespace {

/// How far a finger may wander, as a share of the screen's height, and still mean a tap.
constexpr float DragDistance = 0.014f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsRunning())
            handlers.emplace_back(handler);
    return handlers;
}

// Climbs from the object, itself included, to the nearest one with a running handler of at least
// one of the given kinds; null if there is none.
template <class... Handler>
SceneObject* Receiver(SceneObject* object) {
    while (object && (HandlersOn<Handler>(object).empty() && ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event) {
    // Each one is tested just before its call, so a Ref that an earlier handler's call has made
    // null is skipped.
    for (Handler* handler : handlers)
        if (handler) (handler->*call)(event);
}

// An element that has stopped taking touches counts as hidden too, and so loses its press or drag.
bool IsHidden(SceneObject* object) {
    if (!object || !object->IsActive()) return true;
    const UiNode node = UiTree::NodeOf(*object);
    return node.IsInvisible() || !node.takesTouches;
}

} // namespace

SceneObject* PointerRouter::TargetAt(Vec2 point) {
    SceneObject* element = Ui::TopmostAt(point);
    return element ? element : WorldTouches::ObjectAt(point);
}

void PointerRouter::Step() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchStage::Began) {
            Begin(touch);
            continue;
        }
        auto pointer = std::ranges::find(_pointers, touch.finger, [](const Pointer& p) { return p.event.finger; });
        if (pointer == _pointers.end()) continue;
        // The exchange stores the new position and returns the old one: from x 100 to 130 the
        // delta is 30.
        pointer->event.delta = touch.position - std::exchange(pointer->event.position, touch.position);
        // Comes before Move, so that a control hidden since the last frame hears the end of its
        // drag and no further step of it.
        LetGoOfHidden(*pointer);
        if (pointer->event.delta != Vec2(0)) Move(*pointer);
        if (!touch.IsOver()) continue;
        if (touch.phase == TouchStage::Ended) Lift(*pointer);
        // After Lift the listeners are already gone, so this cancel reaches them just when the
        // touch ended in another way.
        EndPress(*pointer, true);
        EndDrag(*pointer);
        _pointers.erase(pointer);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    SceneObject* target = TargetAt(touch.position);
    if (!target) return;
    Pointer& pointer = _pointers.emplace_back();
    pointer.event = {touch.finger, touch.position, touch.position, {}, target};
    // The receivers can differ: for a button in a scrolling list, the button gets the press and
    // the click, the list the drag. An object with just a ClickHandler still keeps the press from
    // its parents.
    pointer.pressed = Receiver<PressHandler, ClickHandler>(target);
    pointer.clicked = Receiver<ClickHandler>(target);
    pointer.dragged = Receiver<DragHandler>(target);
    pointer.pressListeners = HandlersOn<PressHandler>(pointer.pressed);
    Tell(pointer.pressListeners, &PressHandler::OnPointerDown, pointer.event);
}

// Asked once a frame, so a control that is hidden and shown again within a frame keeps its finger.
void PointerRouter::LetGoOfHidden(Pointer& pointer) {
    if (pointer.pressed && IsHidden(pointer.pressed)) EndPress(pointer, true);
    if (pointer.dragged && IsHidden(pointer.dragged)) EndDrag(pointer);
}

void PointerRouter::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (pointer.dragListeners.empty()) {
        auto handlers = HandlersOn<DragHandler>(pointer.dragged);
        if (handlers.empty()) return;
        // On a screen 1000 pixels high the finger must be 14 pixels away from where it went down.
        const bool isFar = glm::distance(event.position, event.pressPosition) >= DragDistance * Screen::Size().y;
        if (!isFar && handlers.front()->WaitsForDragDistance()) return;
        // A drag on another object takes the press away. Where one object has both, as a slider
        // does, its press lasts until the lift. No click follows a drag either way.
        if (pointer.pressed.Get() != pointer.dragged.Get()) EndPress(pointer, true);
        pointer.clicked = nullptr;
        pointer.dragListeners = std::move(handlers);
        Tell(pointer.dragListeners, &DragHandler::OnBeginDrag, event);
    }
    Tell(pointer.dragListeners, &DragHandler::OnDrag, event);
}

void PointerRouter::Lift(Pointer& pointer) {
    // Kept aside because EndPress clears the pointer's own, and the release is told before the
    // click.
    Ref<SceneObject> clicked = pointer.clicked;
    if (clicked && Receiver<ClickHandler>(TargetAt(pointer.event.position)) != clicked) clicked = nullptr;
    EndPress(pointer, false);
    Tell(HandlersOn<ClickHandler>(clicked), &ClickHandler::OnPointerClick, pointer.event);
}

void PointerRouter::EndPress(Pointer& pointer, bool canceled) {
    // The flag goes on a copy, because a drag can outlive the press and its events must not say
    // canceled.
    PointerEvent event = pointer.event;
    event.canceled = canceled;
    pointer.pressed = pointer.clicked = nullptr;
    // The list is emptied before the calls, so ending a press twice tells nobody twice.
    Tell(std::exchange(pointer.pressListeners, {}), &PressHandler::OnPointerUp, event);
}

void PointerRouter::EndDrag(Pointer& pointer) {
    pointer.dragged = nullptr;
    Tell(std::exchange(pointer.dragListeners, {}), &DragHandler::OnEndDrag, pointer.event);
}

} // namespace Engine

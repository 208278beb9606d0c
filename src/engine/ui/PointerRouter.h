#pragma once

#include <list>
#include <vector>

#include "engine/ui/Pointer.h"

namespace Engine {

struct Touch;

/// Hands each finger to what it went down on: the topmost element, or else an object in the world.
class PointerRouter {
public:
    /// For the application's frame, after `Input::BeginFrame`.
    void Step();

    /// What a finger at this point would go down on; null for nothing.
    static SceneObject* TargetAt(Vec2 point);

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed, clicked, dragged;
        /// Those that heard of the beginning, and so must hear of the end.
        std::vector<Ref<PressHandler>> pressListeners;
        std::vector<Ref<DragHandler>> dragListeners;
    };

    void Begin(const Touch& touch);
    static void Move(Pointer& pointer);
    static void Lift(Pointer& pointer);
    static void LetGoOfHidden(Pointer& pointer);
    static void EndPress(Pointer& pointer, bool canceled);
    static void EndDrag(Pointer& pointer);

    std::list<Pointer> _pointers;
};

} // namespace Engine

#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "engine/scene/Component.h"

class Box;
class Furniture;
class InteractableObject;

/// Where steps look for their targets. Each gives null when there is none.
namespace StepTargets {

/// The oldest in the store's registry.
Furniture* FirstFurniture(FurnitureType type);
Box* FirstBox(BoxType type);
Box* FirstBoxOf(IngredientType ingredient);
/// The station that the player is docked at.
Furniture* DockedAt();
/// Raised when the player has docked at that station. Its own `OnEnter` comes for a refused attempt too.
Event<>* DockingOf(const InteractableObject* station);

/// The object's T, which is added if it has none.
template <class T>
T& Ensure(Engine::SceneObject& object) {
    T* found = object.Get<T>();
    return found ? *found : *object.Add<T>();
}

} // namespace StepTargets

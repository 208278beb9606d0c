#pragma once

#include <optional>

#include "core/Types.h"
#include "core/common/Enums.h"

class Furniture;
class FurnitureBox;
class Ingredient;
class IngredientBox;

namespace Engine {
class Dropdown;
class Material;
} // namespace Engine

/// Small helpers that belong to no one class.
namespace Common::Helper {

/// "#RRGGBB" or "#RRGGBBAA"; anything else is white.
Color GetColorFromHex(std::string_view hexCode);

/// "1;4;6". Nothing when a part is not an integer.
std::optional<std::vector<int>> ConvertStringToIntArray(std::string_view input);

/// The box round every mesh at or under the object, in the object's own space. With none, `bounds` is left alone.
void GetBoundsFromChildrenIgnoringParentRotation(SceneObject* object, Engine::Bounds& bounds, bool includeInactive);
Engine::Bounds TransformBoundsToLocalSpace(const SceneObject* parentTransform, const Engine::Bounds& worldBounds);

namespace Enum {
/// None and Total count.
template <Engine::NamedEnum E>
int GetEnumLength() {
    return static_cast<int>(Engine::EnumValues<E>().size());
}

template <class T>
constexpr SaveCategories GetSaveableTemplateType() {
    if (std::is_same_v<T, Furniture>) return SaveCategories::Furniture;
    if (std::is_same_v<T, Ingredient>) return SaveCategories::Ingredient;
    if (std::is_same_v<T, FurnitureBox>) return SaveCategories::FurnitureBox;
    return std::is_same_v<T, IngredientBox> ? SaveCategories::IngredientBox : SaveCategories::Failed;
}
} // namespace Enum

namespace UI {
/// Replaces the options and the listeners; the callback is given the chosen option's text.
void InitializeDropdown(Engine::Dropdown* dropdown, const std::vector<std::string_view>& options,
                        const Action<std::string_view>& callback);

/// One option for each member of E.
template <Engine::NamedEnum E>
void InitializeDropdown(Engine::Dropdown* dropdown, const Action<E>& callback) {
    InitializeDropdown(dropdown, Engine::TableOf<E>().names, [callback](std::string_view name) {
        if (const auto member = Engine::ParseEnum<E>(name)) callback(*member);
    });
}
} // namespace UI

/// Both come unstarted: run them on a behaviour of your own.
namespace Routine {
/// Shows the HUD's progress bar and reports elapsed / duration each frame. The caller hides the bar.
Engine::Routine TimerRoutine(float duration, Action<float> onProgress, Action<> onComplete);
Engine::Routine WaitRoutine(float duration, Action<> onComplete);
} // namespace Routine

namespace Player {
/// Whether the player is docked at that registered piece.
bool IsPlayerInFurniture(FurnitureType furnitureType, int id);
} // namespace Player

namespace ShaderUtility {
/// False for a missing material.
bool ShaderHasProperty(const Engine::Material* material, std::string_view propertyName);
} // namespace ShaderUtility

} // namespace Common::Helper

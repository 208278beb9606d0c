/*
 * Holds the helpers that work without a running game: parsing text, measuring bounds, filling
 * dropdowns and asking materials. They keep no state between calls. Bad input is answered with a
 * fallback or an empty result where a function provides for it.
 */
#include "core/common/Helper.h"

#include "core/common/Logger.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Dropdown.h"

namespace Common::Helper {

using Engine::Bounds;

Color GetColorFromHex(std::string_view hexCode) {
    return Color::FromHex(hexCode).value_or(Color::White());
}

std::optional<std::vector<int>> ConvertStringToIntArray(std::string_view input) {
    std::vector<int> numbers;
    for (std::string_view part : Engine::Split(input, ';')) {
        const auto number = Engine::ParseInt(Engine::Trim(part));
        // One bad part discards the whole list: "1;x;6" gives nothing, not a list with 1 in it.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void GetBoundsFromChildrenIgnoringParentRotation(SceneObject* object, Bounds& bounds, bool includeInactive) {
    // Mapping each renderer straight into the object's space gives what turning the object upright would, without
    // moving its colliders there and back.
    const Engine::Mat4 toLocal = glm::inverse(object->WorldMatrix());
    bool isFirst = true;
    for (const Engine::Renderer* renderer : object->GetAllInChildren<Engine::Renderer>(includeInactive)) {
        // Read from the right, the product takes the mesh's box from the renderer's space to the
        // world and then into the object's own space.
        const Bounds local = renderer->LocalBounds().Transformed(toLocal * renderer->Object()->WorldMatrix());
        // The first box replaces what the caller passed in. Enclosing it instead would let the old
        // contents of `bounds` stretch the result.
        if (std::exchange(isFirst, false))
            bounds = local;
        else
            bounds.Enclose(local);
    }
}

Bounds TransformBoundsToLocalSpace(const SceneObject* parentTransform, const Bounds& worldBounds) {
    // The centre is a position and moves with the parent's origin; the size is an extent, which
    // must not be shifted by it.
    return {parentTransform->PointToLocal(worldBounds.center), parentTransform->VectorToLocal(worldBounds.size)};
}

void UI::InitializeDropdown(Engine::Dropdown* dropdown, const std::vector<std::string_view>& options,
                            const Action<std::string_view>& callback) {
    dropdown->SetOptions({options.begin(), options.end()});
    dropdown->OnValueChanged.Clear();
    // The text is looked up when the choice is made, so it comes from the options the dropdown has
    // then. An index outside them makes at() throw.
    dropdown->OnValueChanged.Add(dropdown,
                                 [dropdown, callback](int index) { callback(dropdown->Options().at(index)); });
}

bool ShaderUtility::ShaderHasProperty(const Engine::Material* material, std::string_view propertyName) {
    if (!material) Logger::LogWarning("There is no material to ask for a property.");
    // The test of the pointer comes first, so a missing material is never asked.
    return material && material->Has(propertyName);
}

} // namespace Common::Helper

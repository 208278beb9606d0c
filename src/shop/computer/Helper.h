#pragma once

#include <string>
#include <vector>

#include "core/Types.h"
#include "core/common/Enums.h"
#include "core/pool/SpriteStorage.h"

namespace Statics {
struct Data;
}

namespace Game::Computer {

/// What the computer's tabs share: the payment, product ids, names, pictures and colours.
class Helper {
public:
    static constexpr const char* MEET_CONDITION_COLOR = "#00FF00";
    static constexpr const char* NOT_MEET_CONDITION_COLOR = "#FF0000";
    static constexpr const char* ACTIVE_MAIN_VIEW_COLOR = "#A77E5B";
    static constexpr const char* INACTIVE_MAIN_VIEW_COLOR = "#633A22";
    static constexpr const char* ACTIVE_SUB_VIEW_COLOR = "#5A331D";
    static constexpr const char* INACTIVE_SUB_VIEW_COLOR = "#412618";

    /// Every purchase is paid here. When the balance falls short it says so in a toast and changes nothing.
    static bool Calculate(CurrencyType currencyType, float price);

    /// The record's type and id, such as "RecipeData_2"; for furniture the variant's id follows.
    static std::string GetProductId(const Statics::Data& data);
    static std::string GetProductId(const Statics::Data& data, const Statics::Data& variant);

    static Engine::Sprite GetSprite(SpriteId id);
    /// The picture whose id has this name; none when there is no such id.
    static Engine::Sprite GetSprite(std::string_view name);
    template <Engine::NamedEnum E>
    static Engine::Sprite GetSprite(E value) {
        return GetSprite(Engine::EnumName(value));
    }

    /// The whole numbers of a list such as "1;4"; other pieces are passed over.
    static std::vector<int> Parse(std::string_view text);
    /// Empty when the tables have no such record.
    static std::string GetName(FoodType type);
    static std::string GetFurnitureName(FurnitureType type);

    /// Whether the player has reached a level, counted from 0.
    static bool MeetsLevel(int requiredLevel);
    /// Calls the action at every change of the player's level.
    static void OnLevelChange(const Action<>& action);
    /// Adds a paid price to the day's spending.
    static void AddSpending(float price);
};

} // namespace Game::Computer

#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "shop/computer/MenuTypes.h"

class SpriteStorage;

namespace Game::Computer {

/// The restaurant's one computer, and what the rest of the game asks of the shop.
class ComputerManager {
public:
    static constexpr const char* VIEW_PATH = "Computer/ComputerCanvas";

    /// Builds the screen and its cards, fills the recipe book and loads what was bought. A second call does nothing.
    static void Init();

    /// On the tab that was shown last.
    static void Open();
    /// The first action of the close chain.
    static void Close();
    /// Adds an action to what the close button does, or takes it out again.
    static void AddCloseAction(bool isAdd, const Action<>& action);
    static void OnChangeToggle(EComputeMenuType type);
    static bool IsClickable();

    /// The floating window in which one food is bought or priced.
    static void OpenMenuIndividual(FoodType type);

    // Before `Init`, and for a type that the tables do not list, these give null or 0.
    static const SpriteStorage* GetSpriteStorage();
    static float GetFoodPrice(FoodType type);
    static int GetIngredientCountInBox(IngredientType type);

private:
    static bool CreateView();
};

} // namespace Game::Computer

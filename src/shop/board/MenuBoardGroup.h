#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

class InteractableSprite;
class MenuBoard;
namespace Game::Computer {
class FoodProduct;
}

/// The menu over the counter line. Its entry i shows the food type i + 1; the computer's menu keeps it up to date.
class MenuBoardGroup : public Component {
public:
    using Foods = OrderedMap<int, Game::Computer::FoodProduct*>;

    static constexpr int BURGER_VISIBLE_COUNT = 4;
    static constexpr int FRIED_VISIBLE_COUNT = 1;
    static constexpr int COKE_VISIBLE_COUNT = 1;

    void Init(const Foods& foods);
    void Load(const Foods& foods);
    void OnPurchaseEvent(Game::Computer::FoodProduct* food);
    void OnUpgradeEvent(Game::Computer::FoodProduct* food);
    void CheckMeetCondition();
    /// The button on the front of that food's entry; null when it has none.
    InteractableSprite* GetInteractableSprite(FoodType type) const;

    // The board shows every food at once, so there is nothing to choose.
    void SelectFood() {}
    void ChangeBoard() {}

    void Describe(Fields& fields) override;

private:
    MenuBoard* Find(FoodType type) const;

    std::vector<Ref<MenuBoard>> _menus;
};

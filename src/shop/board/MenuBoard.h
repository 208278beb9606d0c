#pragma once

#include "core/Types.h"

class MenuBoardView;
namespace Game::Computer {
class FoodProduct;
}

/// One entry of the menu board, with a face towards the guests and one towards the kitchen.
class MenuBoard : public Component {
public:
    void Init();
    void Load(Game::Computer::FoodProduct* food);
    void OnPurchase(Game::Computer::FoodProduct* food) { RefreshPrice(*food); }
    void OnUpgrade(Game::Computer::FoodProduct* food) { RefreshPrice(*food); }
    void CheckMeetCondition();
    /// Opens the food's window.
    void OnButtonDown();
    /// The back lights up with the front.
    void OnFocus(bool isFocused);
    /// An entry keeps its food for good.
    void ChangeMenu() {}

    /// The food type; 0 until it is loaded.
    int Id() const { return _id; }
    MenuBoardView* View() const { return _view; }

    void Describe(Fields& fields) override;

private:
    void RefreshPrice(const Game::Computer::FoodProduct& food);

    int _id = 0;
    Ref<MenuBoardView> _view;
    Ref<MenuBoardView> _backView;
    Ref<Game::Computer::FoodProduct> _food;
};

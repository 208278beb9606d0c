/*
 * Ties one food product to the two faces of a menu entry. Init connects the faces' callbacks, Load
 * stores the food and fills them, and later calls refresh the price or the condition. A click on
 * either face opens the window for the id that Load stored.
 */
#include "shop/board/MenuBoard.h"

#include "engine/assets/Fields.h"
#include "shop/board/MenuBoardView.h"
#include "shop/computer/ComputerManager.h"
#include "shop/menu/FoodProduct.h"

using Game::Computer::FoodProduct;

void MenuBoard::Init() {
    if (_view) _view->Init({this, &MenuBoard::OnButtonDown}, {this, &MenuBoard::OnFocus});
    // The back face reports no focus of its own; it follows the front through OnFocus.
    if (_backView) _backView->Init({this, &MenuBoard::OnButtonDown}, nullptr);
}

void MenuBoard::Load(FoodProduct* food) {
    _food = food;
    _id = static_cast<int>(food->GetFoodType());
    for (MenuBoardView* face : {_view, _backView})
        if (face)
            face->Refresh(food->GetFoodType(), food->GetIsMeetCondition(), food->GetIsPurchased(), food->GetPrice(),
                          food->GetName(), food->GetRequiredLevel());
}

void MenuBoard::RefreshPrice(const FoodProduct& food) {
    // The price comes from the argument but the purchased state from the stored food, so Load must
    // have run before.
    for (MenuBoardView* face : {_view, _backView})
        if (face) face->RefreshPrice(_food->GetIsPurchased(), food.GetPrice());
}

void MenuBoard::CheckMeetCondition() {
    // Unlike the other refreshes, this one needs both faces.
    if (!_food || !_view || !_backView) return;
    for (MenuBoardView* face : {_view, _backView})
        face->RefreshMeetCondition(_food->GetIsMeetCondition(), _food->GetIsPurchased(), _food->GetRequiredLevel(),
                                   _food->GetPrice());
}

void MenuBoard::OnButtonDown() {
    Game::Computer::ComputerManager::OpenMenuIndividual(static_cast<FoodType>(_id));
}

void MenuBoard::OnFocus(bool isFocused) {
    if (_backView) _backView->OnFocusFromOther(isFocused);
}

void MenuBoard::Describe(Fields& fields) {
    fields("_view", _view);
    fields("_backView", _backView);
}

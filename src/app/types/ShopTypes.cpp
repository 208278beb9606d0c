/*
 * Registers the component types of the shop computer's screens, the menu boards and the computer
 * desk, so that data files can name them.
 */
#include "app/types/GameTypes.h"
#include "shop/board/MenuBoard.h"
#include "shop/board/MenuBoardGroup.h"
#include "shop/board/MenuBoardView.h"
#include "shop/cart/CartProductView.h"
#include "shop/cart/CartView.h"
#include "shop/computer/BalanceView.h"
#include "shop/computer/ComputerView.h"
#include "shop/desk/PCDesk.h"
#include "shop/desk/PCDeskInteract.h"
#include "shop/manage/FurnitureProductView.h"
#include "shop/manage/ManageView.h"
#include "shop/menu/FoodProductView.h"
#include "shop/menu/LockFoodProductView.h"
#include "shop/menu/PosView.h"
#include "shop/menu/UnlockFoodProductView.h"
#include "shop/store/IngredientProductView.h"
#include "shop/store/StoreView.h"

void AddShopTypes() {
    using namespace Game::Computer;

    // The using directive above reaches into Game::Computer, so views that live there can be given
    // by their bare name. Written with the namespace, a view would be registered under the whole
    // path, and data that says only "CartView" would not match.
    ADD_TYPE(BalanceView);
    ADD_TYPE(CartProductView);
    ADD_TYPE(CartView);
    ADD_TYPE(ComputerView);
    ADD_TYPE(FoodProductView);
    ADD_TYPE(FurnitureProductView);
    ADD_TYPE(IngredientProductView);
    ADD_TYPE(LockFoodProductView);
    ADD_TYPE(ManageView);
    ADD_TYPE(PosView);
    ADD_TYPE(StoreView);
    ADD_TYPE(UnlockFoodProductView);

    ADD_TYPE(MenuBoard);
    ADD_TYPE(MenuBoardGroup);
    ADD_TYPE(MenuBoardView);
    ADD_TYPE(PCDesk);
    ADD_TYPE(PCDeskInteract);
}

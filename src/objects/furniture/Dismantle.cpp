/*
 * Takes a piece of furniture out of the game without dragging along what only rests on it. Boxes
 * are detached first, then guests and queuing customers are sent on, then foods and ingredients
 * are released and the store's food counts lowered, and last the object is destroyed. The helpers
 * find their targets among the piece's children or by its class, so they must run while it still
 * exists.
 */
#include "objects/furniture/Dismantle.h"

#include "core/store/Store.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/boxes/Box.h"
#include "objects/boxes/BoxMove.h"
#include "service/checkout/Counter.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/dining/Table.h"
#include "service/orders/OrderManager.h"

namespace {

void DropBoxes(const Furniture& piece) {
    for (Box* box : piece.Object()->GetAllInChildren<Box>(true)) {
        box->Object()->SetParent(nullptr);
        box->ParentID = box->IndexFromParent = -1;
        box->BoxMove()->EnableColliding(true);
        // Saved only after the parent is cleared, so the record no longer ties the box to this
        // piece.
        box->Save();
    }
}

/// One who has not been served keeps his order, and takes it out.
void Unseat(Customer& guest) {
    guest.TableId = guest.ChairId = -1;
    // A guest with food leaves; one who is already fetching it loses only his seat here.
    if (guest.HaveFood) {
        guest.RequestExit();
        guest.ReleaseTray();
    } else if (!guest.IsFetchingFood()) {
        CustomerManager::Instance()->DeleteCustomerData(&guest);
        guest.RequestFoodZone();
    }
}

void LetCustomersGo(Furniture& piece) {
    if (const auto* table = dynamic_cast<Table*>(&piece))
        for (Customer* guest : table->Guests()) Unseat(*guest);
    if (auto* counter = dynamic_cast<Counter*>(&piece); counter && counter->FirstCustomer()) {
        counter->InitProps();
        for (Customer* customer : counter->Queue()) customer->RequestExit();
    }
}

void ReleaseStock(Furniture& piece) {
    for (const FoodStorage* storage : piece.Object()->GetAllInChildren<FoodStorage>(true)) {
        for (const auto* foods : {&storage->Foods(), &storage->IncomingFoods()}) {
            for (Food* food : *foods) {
                // Foods on their way in are counted too: 2 stored and 1 incoming of a type lower
                // its count by 3.
                --piece.CurrentStore()->FoodAmountDict[food->Type()];
                food->Release();
            }
        }
    }
    for (Ingredient* ingredient : piece.Object()->GetAllInChildren<Ingredient>(true)) ingredient->Release();
    // Orders are matched anew once the counts have dropped.
    OrderManager::Instance()->CheckMatchOrders();
}

} // namespace

void Dismantle(Furniture& piece) {
    // First, so that what is in the boxes and on the trays is not taken for its own stock.
    DropBoxes(piece);
    LetCustomersGo(piece);
    ReleaseStock(piece);
    piece.Object()->SetActive(false);
    piece.Object()->Destroy();
}

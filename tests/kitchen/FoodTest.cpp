/*
 * Checks the storage of finished food and the drawing of orders. A bare grid shelf shows where
 * foods are put and when its events fire; a real stand shows what becomes of a burger that is
 * served while it flies to the warmer. The last test draws many random orders and compares the
 * kinds seen with the furniture that stands and the foods that are bought. Serving is imitated by
 * one helper, which takes a food from its storage and from the store's books but leaves its
 * release to the caller.
 */
#include <set>

#include "core/store/StoreManager.h"
#include "kitchen/KitchenTest.h"
#include "kitchen/food/FoodManager.h"

using namespace Playtest;
using namespace testing;
using enum FoodType;

namespace {

class FoodTest : public KitchenTest {
protected:
    /// What serving does to a food's storage and to the registry.
    static void Serve(Food* food) {
        // The food leaves its storage first, while it still knows which one that is. After that
        // the store's count and its registry are brought into line.
        food->CurrentStorage()->RemoveFood(food);
        --StoreManager::Instance()->Store()->FoodAmountDict[food->Type()];
        StoreManager::Instance()->ManageObjectOnDictionary(food->Type(), SaveCategories::Food, food, false);
    }
};

TEST_F(FoodTest, AGridShelfFillsItsCellsInOrderAndClosesGaps) {
    Start(StoredGame());
    auto& shelf = *Spawn(R"({ "position": [16, 1, 19], "components": { "FoodStorage": {
        "_maxCapacity": 3, "_gridMode": true, "_gridCounts": [2, 0, 2.6] } } })")
                       ->Get<FoodStorage>();
    // The grid is read as 2 by 1 by 3: zero counts as one and 2.6 is rounded up. Cells run along x
    // first, so index 5 is column 1 of row 2, and index 6 lies past the last cell and gives the
    // origin.
    EXPECT_THAT(shelf.GetLastPosition(5), IsNear(Vec3(1, 0, 2), 0.001f));
    EXPECT_THAT(shelf.GetLastPosition(6), IsNear(Vec3(), 0.001f));

    int counted = 0;
    shelf.OnStoreFood.Add([&] { ++counted; });
    shelf.OnRemoveFood.Add([&] { --counted; });
    // The first food is stored with `isStore` off and fires no event, which is why three foods
    // bring the counter only to two.
    for (bool isStore : {false, true, true})
        EXPECT_TRUE(shelf.StoreFood(Food::FromPool(FrenchFries), false, true, false, isStore));
    Food* refused = Food::FromPool(FrenchFries);
    EXPECT_FALSE(shelf.StoreFood(refused, false, true, false, true));
    // Removing a food that was never taken in must not fire the event either, or the counter would
    // drop to one.
    shelf.RemoveFood(refused);
    EXPECT_EQ(counted, 2);

    Serve(shelf.Foods()[0]);
    EXPECT_EQ(counted, 1);
    // The second and third foods have each moved up by one cell.
    EXPECT_THAT(shelf.Foods()[0]->Object()->Position(), IsNear(Vec3(16, 1, 19), 0.001f));
    EXPECT_THAT(shelf.Foods()[1]->Object()->Position(), IsNear(Vec3(17, 1, 19), 0.001f));
}

TEST_F(FoodTest, ABurgerServedInFlightNeverReachesTheWarmer) {
    Start(WithStand({4, 2}));
    StackBurger(*pilot, Stand(), BBurger);
    // The burger is caught well before it lands. Serving must stop its flight, so its position may
    // not change at all in the next tenth of a second.
    pilot->Wait(0.2f);
    Food* burger = Stand().BurgerWarmer()->IncomingFoods().at(0);
    Serve(burger);
    const Vec3 servedAt = burger->Object()->Position();
    pilot->Wait(0.1f);
    EXPECT_EQ(burger->Object()->Position(), servedAt);
    burger->Release();
    pilot->Wait(1);
    EXPECT_THAT(Warmed(), IsEmpty());
    EXPECT_THAT(Stand().FoodCounts(), Each(0));

    // It and its layers were still shrinking, and come from their pools at full size.
    EXPECT_THAT(Food::FromPool(BBurger)->Object()->WorldScale(), IsNear(Vec3(1), 0.001f));
    EXPECT_THAT(Ingredient::FromPool(IngredientCategoryType::Main, IngredientType::Patty)->Object()->WorldScale(),
                IsNear(Vec3(1), 0.001f));
}

TEST_F(FoodTest, OrdersHoldOneBoughtFoodOfEachCategoryWhoseStationStands) {
    const auto drawn = [](int count, bool purchasedOnly, size_t expectedSize) {
        std::set<FoodType> seen;
        // Orders are random, so 200 draws are gathered to make it very unlikely that a possible
        // food is missed.
        for (int i = 0; i < 200; ++i) {
            const auto order = FoodManager::Instance()->GetRandomPurchasedFood(count, purchasedOnly);
            EXPECT_EQ(order.size(), expectedSize);
            seen.insert(order.begin(), order.end());
        }
        return seen;
    };
    Start(StoredGame().Furniture(FurnitureType::DrinkDispenser));
    EXPECT_THAT(drawn(3, true, 0), IsEmpty());
    EXPECT_THAT(drawn(3, false, 1), ElementsAre(Coke));
    The<FoodManager>().RefreshPurchasedFoods(Coke, FoodCategoryType::Coke, true);
    EXPECT_THAT(drawn(3, true, 1), ElementsAre(Coke));
    // A boxed dispenser no longer stands in the kitchen, so its drink drops out of the orders
    // although it is still bought.
    StoreManager::Instance()->Store()->GetFurnitureDictionary(FurnitureType::DrinkDispenser)[0]->SetBoxed();
    EXPECT_THAT(drawn(3, true, 0), IsEmpty());

    Start(StoredGame().AllFurniture());
    EXPECT_THAT(drawn(3, true, 1), ElementsAre(BBurger));
    // Each order holds one food per category at most. Asking for nine therefore gives three, while
    // all seven foods turn up over many draws.
    EXPECT_THAT(drawn(2, false, 2), SizeIs(7));
    EXPECT_THAT(drawn(9, false, 3), SizeIs(7));
}

} // namespace

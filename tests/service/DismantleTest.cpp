/*
 * Deletes all furniture in the middle of service and checks what is left in the room, on the
 * tickets and in the pool.
 */
#include "ServiceTest.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/SaveManager.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/boxes/IngredientBox.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Stocking.h"

#include "service/orders/OrderManagerController.h"

using namespace Playtest;

namespace {

using DismantleTest = ServiceTest;

TEST_F(DismantleTest, DeletedFurnitureLeavesNothingToItsSuccessorsOrTheTickets) {
    // Two burgers for two orders: one is served and one stays in the warmer, so the second ticket
    // can lose its food only along with the stand.
    StoredGame game = StoredRush(2).Guest({FoodType::BBurger}, 0, 0).Guest({FoodType::BBurger}, 0, 1);
    game.Set("Furniture_6_0", R"({"ParentId":0,"IngredientSubCounts":[3,0]})");
    Start(game.IngredientBox(IngredientType::Patty, 5, {}, 0, 0));
    // Taken before serving, because Payer() means the oldest order still waiting and is the second
    // guest afterwards.
    const Customer& guest = Payer();
    ServeNext();
    AwaitState(guest, State::Eat);
    // A patty on the grill at the moment of deletion is what could pass to the next grill from the
    // pool.
    ASSERT_EQ(StartCooking(*pilot, First<Grill>(FurnitureType::Grill)), 1);

    SaveManager::Instance()->DeleteCategory(SaveCategories::Furniture);
    pilot->Wait(15);
    EXPECT_EQ(Player::Current()->CurrentEnteredFurniture(), nullptr);
    EXPECT_EQ(OrderManagerController::Instance()->GetEnabledOrderView(), nullptr) << "its burger went with the stand";
    EXPECT_EQ(Payer().State, State::WaitForFood);
    EXPECT_THAT(Engine::Scene::FindAll<Ingredient>(), testing::IsEmpty());
    EXPECT_EQ(TheStore().IngredientTypeDict[IngredientType::Patty].Count(), 5) << "those in the closed box";
    TakeBox(*pilot, *FindBox(IngredientType::Patty));

    // Pooled objects are used again, so a grill fetched now must come without patties and without
    // a running fire.
    const Grill& next = *ObjectPoolManager::Instance()->Get<Grill>("Grill");
    EXPECT_EQ(RawCount(next) + CookedCount(next), 0);
    EXPECT_FALSE(IsCooking(next));
}

} // namespace

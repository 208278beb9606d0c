/*
 * Checks the strip of order tickets: what a ticket shows, when it can be served, and how serving
 * it moves food from the burger warmer to a tray. Calling the first ticket's customer takes his
 * order off the list at once, and the next ticket becomes the first. Several tests therefore call
 * Tickets()[0] repeatedly without a frame in between. The saved burger count and the number of
 * paid orders show whether a call was accepted.
 */
#include "ServiceTest.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/trays/Tray.h"
#include "playtest/skills/Burgers.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"

using namespace Playtest;
using enum Common::Enums::FoodType;

namespace {

class TicketTest : public ServiceTest {
protected:
    static const std::vector<Ref<OrderView>>& Tickets() { return OrderManagerController::Instance()->ShownViews(); }
    static CookingStand& Stand() { return First<CookingStand>(FurnitureType::CookingStand); }
    static int SavedBurgers() { return Stand().FoodCounts()[static_cast<size_t>(BBurger)]; }

    static std::vector<std::string> Icons(const OrderView& ticket, std::string_view part) {
        std::vector<std::string> icons;
        for (const auto* image : ticket.Object()->Find(part)->GetAllInChildren<Engine::Image>())
            if (image->Object()->IsActive() && image->Sprite()) icons.emplace_back(image->Sprite().Path());
        return icons;
    }
    // A refused order must both tell the player why and stay in the list.
    void ExpectRefusal(const OrderView& ticket, std::string_view toast) {
        const size_t waiting = PaidOrders().size();
        pilot->Press(ticket.Get<Engine::Button>());
        EXPECT_TRUE(pilot->Await([&] { return pilot->Shows(toast); }, 0.5f));
        EXPECT_EQ(PaidOrders().size(), waiting);
    }
};

TEST_F(TicketTest, ATicketShowsItsFoodsAndLayersAndIsLitWhileTheyAreInStock) {
    Start(StoredRush(1).Guest({FrenchFries, CheeseBurger, Coke}).Guest({FrenchFries}).Guests(2));
    pilot->Wait(1);
    using testing::ElementsAre, testing::HasSubstr;
    // The foods stand in sorted order, not in the order in which the guest named them.
    EXPECT_THAT(Icons(*Tickets()[0], "Foods"),
                ElementsAre(HasSubstr("cheese-burger"), HasSubstr("coke"), HasSubstr("fries")));
    EXPECT_THAT(Icons(*Tickets()[0], "Recipe"), ElementsAre(HasSubstr("cheese"), HasSubstr("patty"))) << "from the top";
    // Fries have no layers, so the recipe part of that ticket stays empty.
    EXPECT_THAT(Icons(*Tickets()[1], "Recipe"), ElementsAre());
    ExpectRefusal(*Tickets()[0], "Not to ready order!!");

    // One burger lights both tickets, because stock is not set aside for an order until it is
    // served.
    EXPECT_TRUE(Tickets()[2]->IsEnabled() && Tickets()[3]->IsEnabled());
    ServeNext();
    EXPECT_EQ(ServableTicket(), nullptr) << "both wanted the only burger";
}

TEST_F(TicketTest, TheLongestRecipeStaysOnTheTicket) {
    Start(StoredRush().Guest());
    OrderView& ticket = *Tickets()[0];
    // Twelve layers are asked for and six icons are shown, which must still fit on the paper.
    ticket.SetRecipe(FoodCategoryType::Burger, std::vector(12, IngredientType::Cheese));
    pilot->Wait(1);
    EXPECT_EQ(Icons(ticket, "Recipe").size(), 6u);
    const auto height = [&](const char* part) {
        return ticket.Object()->Find(part)->Get<Engine::UiRect>()->LaidOutSize().y;
    };
    EXPECT_LE(height("Recipe"), height("Paper"));
}

TEST_F(TicketTest, AnOrderPaidWhileTheStripSlidesWaitsBehindTheOlderOnes) {
    Start(StoredRush(1).Open().Guests(5));
    BeginPayment(*pilot, 120);
    // A copy of the pointer, since the order's index changes once the first one is served.
    const OrderPtr fifth = PaidOrders()[4];
    // Orders 1 to 4 are on the strip and the fifth is waiting. Serving the first makes the strip
    // slide, and the sixth is paid during that slide; the free fourth place must still go to the
    // fifth.
    pilot->Press(Tickets()[0]->Get<Engine::Button>());
    TakePayment(*pilot);
    pilot->Wait(3);
    ASSERT_EQ(Tickets().size(), 4u);
    EXPECT_EQ(Tickets()[3]->Order(), fifth);
}

TEST_F(TicketTest, ADeskTrayStaysLockedUntilItsOwnCustomerFetchesIt) {
    Start(StoredRush(5).Guests(5));
    const PickupDesk& desk = First<PickupDesk>(FurnitureType::PickupDesk);
    pilot->Wait(1);
    // Each call fills one of the desk's three trays, so the fourth is refused and two of the five
    // burgers remain.
    for (int i = 0; i < 3; ++i) Tickets()[0]->CallCustomer();
    Tickets()[0]->CallCustomer();
    EXPECT_TRUE(pilot->Await([&] { return pilot->Shows("All trays are using now!!"); }, 0.3f));
    EXPECT_EQ(SavedBurgers(), 2);

    // The next order takes a tray in the second between its last customer's arrival and his lifting his bag.
    pilot->WaitUntil([&] { return desk.GetEmptyTray(); }, 10, "a free tray");
    const Tray* tray = desk.GetEmptyTray();
    const Customer& next = Payer();
    // Sent far away, so that he cannot fetch his food within the two seconds that follow.
    next.Agent()->Warp({12, 0, 6});
    Tickets()[0]->CallCustomer();
    // Outlasts the previous customer's lifting of his bag, which must not take the new food off
    // the tray.
    pilot->Wait(2);
    EXPECT_FALSE(tray->IsEmpty());
    AwaitState(next, State::PickUp);
    EXPECT_TRUE(tray->IsEmpty());
}

TEST_F(TicketTest, NothingIsServedOntoADeskThatIsStillInItsBox) {
    Start(StoredRush(1).Guest());
    pilot->Wait(1);
    First<PickupDesk>(FurnitureType::PickupDesk).SetBoxed();
    // Called directly and not through the button; neither the order nor the burger may change.
    Tickets()[0]->CallCustomer();
    EXPECT_EQ(PaidOrders().size(), 1u);
    EXPECT_EQ(SavedBurgers(), 1);
}

TEST_F(TicketTest, ABurgerServedInMidAirLandsOnTheTrayAndLeavesTheSavedCount) {
    Start(StoredRush(1).Guest({BBurger}, 0, 0).Guest({BBurger}, 0, 1));
    const Customer& second = Payer(1);
    StackBurger(*pilot, Stand(), BBurger);
    // One burger lies in the warmer and one is still on its way there.
    ASSERT_EQ(Stand().BurgerWarmer()->IncomingFoods().size(), 1u);
    // Without a frame between the calls, the second order has to take the burger in flight.
    for (int i = 0; i < 2; ++i) Tickets()[0]->CallCustomer();
    pilot->Wait(1);

    EXPECT_EQ(Stand().BurgerWarmer()->Count(), 0);
    // The flight must end at the tray, although it began towards the warmer.
    EXPECT_LT(glm::distance(second.Tray()->GetFirstFood()->Object()->Position(), second.Tray()->Object()->Position()),
              0.2f);
    Restart();
    // A burger still counted for the warmer when it landed would come back here as 1.
    EXPECT_EQ(SavedBurgers(), 0);
}

TEST_F(TicketTest, AfterClosingAFullWarmerStillTakesWhatAnOrderLacks) {
    StoredGame game = StoredRush().Guest().Day(0, StoredRush::ClosingTime);
    // Twelve burgers of another kind fill the warmer, and the four breads and two patties are
    // enough for exactly two plain burgers.
    game.Set("Furniture_2_0", R"({"ParentId":0,"IngredientSubCounts":[4,2],"FoodCounts":[0,0,0,12,0,0,0,0]})");
    Start(game);
    ASSERT_TRUE(Stand().BurgerWarmer()->IsFullStorage());
    // The waiting order lacks this burger, so the full warmer takes it; the second one stacked
    // below is refused.
    StackBurger(*pilot, Stand(), BBurger);
    StackLayers(*pilot, Stand(), {IngredientType::Bread, IngredientType::Patty, IngredientType::Bread});
    pilot->Wait(0.5f);
    EXPECT_TRUE(pilot->Shows("Burger Warmer is Full!!")) << "no order lacks a second one";
    ServeNext();
    // Serving the last order after closing time brings up the summary, so the full warmer did not
    // block the end of the day.
    EXPECT_TRUE(IsSummaryShown());
}

} // namespace

/*
 * Follows customers through whole visits: queue, seat, call, meal and way home, including restored
 * records, moved or boxed furniture and the end of the day. Most tests store guests who have
 * already paid, serve them through their tickets, and wait for one state after another. What is
 * left at the end is read from the table's lists and from the pools, where an object not given
 * back still counts as active.
 */
#include "ServiceTest.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/nav/NavAgent.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/Tray.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "service/checkout/Counter.h"
#include "service/dining/Table.h"
#include "service/orders/OrderManagerController.h"
#include "service/orders/OrderView.h"

using namespace Playtest;
using enum Common::Enums::FoodType;

namespace {

class VisitTest : public ServiceTest {
protected:
    static Table& TheTable() { return First<Table>(FurnitureType::TableForTwo); }
    // Throws for a name that has no pool, so a misspelt key cannot pass as 0.
    static size_t Lent(const char* key) { return ObjectPoolManager::Instance()->Pools().at(key)._activeObjects.size(); }
    static bool IsNear(const Customer& customer, Vec3 point) {
        // Height is left out, since only the place on the floor matters.
        return glm::length(Engine::Flat(customer.Object()->Position() - point)) < 0.15f;
    }
    void AwaitGone(const Customer& customer) {
        const int visit = customer.SpawnNumber;
        // A customer who has left may be sent in again as a new one before this looks. His object
        // is then active, but its spawn number has changed.
        pilot->WaitUntil([&] { return !customer.Object()->IsActive() || customer.SpawnNumber != visit; }, 45,
                         "him to go");
    }
};

TEST_F(VisitTest, ATableGuestFetchesEatsClearsHisTrayAndLeaves) {
    Start(StoredRush(1).Open().Guest({BBurger}, 0, 1));
    const Customer& guest = Payer();
    AwaitState(guest, State::Sit);
    ServeNext();
    // His record goes when he is served, so a restart would not bring him back to wait again.
    EXPECT_FALSE(Engine::Settings::HasKey("Customer_0"));

    AwaitState(guest, State::Eat);
    EXPECT_TRUE(IsNear(guest, TheTable().Targets()[1]));
    // While he eats, the tray belongs to the table and the food to him.
    EXPECT_TRUE(guest.Tray()->Object()->IsUnder(TheTable().Object()));
    EXPECT_TRUE(guest.Tray()->GetFirstFood()->Object()->IsUnder(guest.Object()));
    // The meal takes about ten seconds, so he is still eating just before that.
    pilot->Wait(9.8f);
    EXPECT_EQ(guest.State, State::Eat);

    AwaitState(guest, State::Dispose);
    EXPECT_TRUE(TheTable().Guests().empty());
    AwaitGone(guest);
    EXPECT_EQ(Lent("Default Tray") + Lent("B Burger"), 0u);
}

TEST_F(VisitTest, WithTheSignClosedHisTrayGoesStraightBackToItsPool) {
    // The sign is closed here as Open() is not called; the guest then heads home from the table
    // and his tray does not wait for a bin.
    Start(StoredRush(1).Guest({BBurger}, 0, 0));
    const Customer& guest = Payer();
    ServeNext();
    AwaitState(guest, State::Eat);
    AwaitState(guest, State::Move);
    pilot->Wait(2);
    EXPECT_EQ(guest.DestinationType, EDestinationType::Home);
    EXPECT_EQ(guest.Object()->GetInChildren<Tray>(true), nullptr);
    EXPECT_EQ(Lent("Default Tray"), 0u);
}

TEST_F(VisitTest, AnEmptyOrderGoesThroughTheWholeVisit) {
    // Without a grill there is nothing to order.
    Start(StoredGame()
              .Furniture(FurnitureType::Counter)
              .Furniture(FurnitureType::PickupDesk)
              .Furniture(FurnitureType::TableForTwo)
              .Set("Store_0", 1));
    const Customer* guest = nullptr;
    // Whether a customer eats in is not fixed here, so this serves one after another until one has
    // a table. Serving empties the list again, so Payer() is the newest each time.
    while (!guest || !guest->IsTable()) {
        TakePayment(*pilot, 120);
        guest = &Payer();
        ServeNext();
    }
    EXPECT_EQ(Money(), 0);
    AwaitState(*guest, State::Eat);
    EXPECT_EQ(guest->Object()->GetInChildren<Food>(), nullptr);
    AwaitGone(*guest);
}

TEST_F(VisitTest, ACallAtTheMomentOfArrivalIsNotLost) {
    // Tries the call at four successive frames around the arrival, because the agent and the
    // customer's states may notice it in different ones.
    for (int framesAfterArrival = 0; framesAfterArrival < 4; ++framesAfterArrival) {
        SCOPED_TRACE(framesAfterArrival);
        Start(StoredRush(1).Guest({BBurger}, 0, 0));
        Customer& guest = Payer();
        AwaitState(guest, State::Sit);
        // Puts him a step beside his chair and sends him back, which makes for a short walk with a
        // known end.
        guest.Agent()->Warp(guest.TargetPosition + Vec3(-1, 0, 0));
        TheTable().Comeback(&guest);
        pilot->Frame(2);
        // The agent arrives within a frame, and the states hear of it in that frame or the next.
        pilot->WaitUntil([&] { return guest.Agent()->DistanceLeft() < 0.06f; }, 5, "him to near his chair");
        pilot->Frame(framesAfterArrival);
        OrderManagerController::Instance()->GetEnabledOrderView()->CallCustomer();
        AwaitState(guest, State::PickUp);
    }
}

TEST_F(VisitTest, PlacingATableAgainSendsOnlyItsSeatedGuestsBackToIt) {
    Start(StoredRush(2).Guest({BBurger}, 0, 0).Guest({BBurger}, 0, 1));
    const Customer &eating = Payer(0), &called = Payer(1);
    ServeNext();
    AwaitState(eating, State::Eat);
    ServeNext();
    // The first guest is eating and the second has been called and is away from his chair when the
    // table is moved to another area.
    TheTable().FurnitureArea()->SetFurniture(nullptr);
    AreaManager::Instance()->GetFurnitureArea(FurnitureType::TableForTwo, 1)->SetFurnitureWithOffset(&TheTable());

    // He is in Eat already, so without this wait the next one would pass before he had moved.
    AwaitState(eating, State::Move);
    AwaitState(eating, State::Eat);
    EXPECT_TRUE(IsNear(eating, TheTable().Targets()[0]));
    // The called guest must still fetch his food first and arrive at the table with it.
    AwaitState(called, State::Eat);
    EXPECT_NE(called.Tray()->GetFirstFood(), nullptr);
    AwaitGone(called);
    EXPECT_TRUE(TheTable().Trays().empty());
}

TEST_F(VisitTest, AConfirmedSummaryClearsATableInTheMiddleOfAMeal) {
    // His is the only order and it is closing time, so serving it brings up the summary while he
    // eats.
    Start(StoredRush(1).Guest({BBurger}, 0, 0).Day(0, StoredRush::ClosingTime));
    const Customer& guest = Payer();
    ServeNext();
    AwaitState(guest, State::Eat);
    ASSERT_EQ(TheTable().Trays().size(), 1u);

    ConfirmSummary(*pilot);
    EXPECT_TRUE(TheTable().Guests().empty() && TheTable().Trays().empty());
    EXPECT_EQ(Lent("Default Tray") + Lent("B Burger"), 0u);
}

TEST_F(VisitTest, SavedCustomersComeBackPastBrokenRecordsAndMissingSeats) {
    StoredRush game;
    // Ids 0 to 2 are take-out, and their records are spoilt below. Id 3 has a proper seat, id 4
    // wants the same one, id 5 names a table that does not exist, and id 6 a third chair at a
    // table for two.
    game.Guests(3).Guest({Coke}, 0, 1).Guest({CheeseBurger}, 0, 1).Guest({FrenchFries}, 7, 0).Guest({Coke}, 0, 2);
    game.Guest({BBurger, Coke}, 1000, 3).Furniture(FurnitureType::TableForFour);
    game.Set("Customer_0", "{").Erase("Customer_1");
    // The text is well formed, but guests' types end at 5.
    game.Set("Customer_2", R"({"Type":6,"Menus":[0,1,0,0,0,0,0,0],"Id":2,"StoreId":0,"TableId":-1,"ChairId":-1})");
    Start(game);
    pilot->Wait(1);

    ASSERT_EQ(PaidOrders().size(), 5u);
    // Ids 3 to 7 remain. Only the first and the last have a usable seat; the others keep their
    // orders and wait as take-out.
    const State expected[] = {State::Sit, State::WaitForFood, State::WaitForFood, State::WaitForFood, State::Sit};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Payer(i).State, expected[i]) << i;
        EXPECT_EQ(Payer(i).IsTable(), expected[i] == State::Sit) << i;
    }
    EXPECT_TRUE(IsNear(Payer(4), First<Table>(FurnitureType::TableForFour).Targets()[3]));
    EXPECT_EQ(Payer(4).CustomerData().ToJson(),
              R"({"Type":3,"Menus":[0,1,0,0,0,0,1,0],"Id":7,"StoreId":0,"TableId":1000,"ChairId":3})");

    TheTable().Add(&Payer(1));
    // Chair 1 is taken by the first guest, so the added one gets chair 0 and the table is full.
    EXPECT_EQ(Payer(1).ChairId, 0);
    EXPECT_TRUE(TheTable().IsQueueFull());
}

TEST_F(VisitTest, NobodyIsSeatedAtATableThatIsStillInItsBox) {
    Start(StoredRush().Guest());
    TheTable().SetBoxed();
    // The only table is boxed, so he must remain without one.
    TheStore().AddCustomerToTable(&Payer());
    EXPECT_FALSE(Payer().IsTable());
}

TEST_F(VisitTest, TheQueueFillsUpInALineAndTurnsTheRestAway) {
    Start(StoredRush().Open().Level(12));
    const Counter& counter = First<Counter>(FurnitureType::Counter);
    pilot->WaitUntil([&] { return counter.IsQueueFull(); }, 200, "a full queue");
    // Nobody takes payments, so the queue stays full while more customers come by and have to
    // leave.
    pilot->Wait(45);
    ASSERT_EQ(counter.GetCustomerCount(), 4);
    for (int place = 0; place < 4; ++place)
        EXPECT_TRUE(IsNear(*counter.Queue()[place], counter.Targets()[0] - Vec3(0, 0, place))) << place;
    EXPECT_EQ(TheStore().CustomerCount(), 4);
}

} // namespace

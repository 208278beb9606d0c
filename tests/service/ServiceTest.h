/*
 * Gives the service tests a stored game with paid orders in it and a fixture to find, await and
 * serve them. StoredRush writes its guests as save records, so they exist only once the game is
 * started from it. The fixture's helpers ask the managers anew at each call and need a started
 * game.
 */
#pragma once

#include <fmt/ranges.h>

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/storage/Settings.h"
#include "player/Player.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Serving.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/orders/OrderManager.h"
#include "support/GameTest.h"

/// A stored game with customers in it who have paid and are waiting for their food.
class StoredRush : public StoredGame {
public:
    static constexpr float ClosingTime = 1260;

    /// The burger warmer holds that many plain burgers.
    explicit StoredRush(int burgers = 0) {
        // The last list is indexed by food type, and place 1 is the plain burger.
        Furniture(FurnitureType::CookingStand, {{12, 6}, {}, {0, burgers, 0, 0, 0, 0, 0, 0}}).StarterFurniture();
    }

    StoredRush& Open() {
        Set("Store_0", 1);
        return *this;
    }

    /// Take-out, unless he is given a table and a chair.
    StoredRush& Guest(std::vector<FoodType> foods = {FoodType::BBurger}, int table = -1, int chair = -1) {
        const int id = _guests.GetFreeKey();
        // Types run from 1 to 5 and repeat: id 0 gets type 1, id 4 type 5 and id 7 type 3.
        CustomerData record{
            .Type = static_cast<CustomerType>(1 + id % 5), .Id = id, .TableId = table, .ChairId = chair};
        // A food is either ordered or not, so naming it twice still orders one.
        for (const FoodType food : foods) record.Menus[static_cast<size_t>(food)] = 1;
        // The key generator is saved again with each guest, so that the stored ids include his.
        Set("Customer", _guests.ToJson()).Set(fmt::format("Customer_{}", id), record.ToJson());
        return *this;
    }

    StoredRush& Guests(int count) {
        for (int i = 0; i < count; ++i) Guest();
        return *this;
    }

private:
    UniqueKeyGenerator _guests;
};

class ServiceTest : public GameTest {
protected:
    using State = ECustomerStateType;

    ServiceTest() { framesPerSecond = 30; }

    static Store& TheStore() { return *StoreManager::Instance()->Store(); }
    static float Money() { return Player::Current()->GetCurrency(CurrencyType::Money); }
    // This is the live list: serving takes an order out and moves the later ones up. Keep a
    // customer or a copied pointer, not an index, across a serving.
    static const std::vector<OrderPtr>& PaidOrders() { return OrderManager::Instance()->ReceivedOrders(); }
    /// The customer of the oldest paid order, or of a later one.
    static Customer& Payer(size_t index = 0) { return *PaidOrders().at(index)->Customer(); }

    template <class Piece>
    static Piece& First(FurnitureType type) {
        // Needs at least one piece of that type in the store; a piece of another class makes the
        // cast throw.
        return dynamic_cast<Piece&>(*TheStore().GetFurnitureDictionary(type).begin()->second);
    }

    void AwaitState(const Customer& customer, State state, float limit = 20) {
        pilot->WaitUntil([&] { return customer.State == state; }, limit, Engine::EnumName(state));
    }
    void ServeNext() {
        // A ticket becomes servable only when its food is in stock and its guest can be called, so
        // this may take a while.
        pilot->WaitUntil(Playtest::ServableTicket, 20, "a ticket that can be served");
        Playtest::ServeTicket(*pilot);
    }
};

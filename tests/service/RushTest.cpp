/*
 * Plays a busy restaurant over three days and checks that the books balance, that a restart keeps
 * the waiting customers, and that the main ways to pay and to eat all occur. The test first takes
 * payments until the room is full, restarts, and then leaves the days to the bot. Meanwhile a hook
 * after each frame gathers what was seen in a set, which is compared at the end.
 */
#include <set>

#include "ServiceTest.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "kitchen/trays/Tray.h"
#include "playtest/bot/Bot.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Counter.h"
#include "service/dining/Table.h"
#include "service/orders/OrderManagerController.h"

using namespace Playtest;

namespace {

class RushTest : public ServiceTest {
protected:
    static StoredGame FullMenu() {
        using enum Common::Enums::FurnitureType;
        StoredGame game = StoredRush().Open().Furniture(TableForFour).Furniture(DrinkDispenser).Furniture(PotatoFryer);
        for (const FoodType food : {FoodType::CheeseBurger, FoodType::Coke, FoodType::FrenchFries})
            game.Set(fmt::format("recipe_key_{}", static_cast<int>(food)), 1);
        return game.Level(10).Money(150);
    }

    static bool AreBothTablesInUse() {
        return !First<Table>(FurnitureType::TableForTwo).Guests().empty() &&
               !First<Table>(FurnitureType::TableForFour).Guests().empty();
    }

    // The full records in order of payment, so comparing two lists covers foods, seats and
    // sequence at once.
    static std::vector<std::string> WaitingCustomers() {
        std::vector<std::string> records;
        for (const OrderPtr& order : PaidOrders()) records.push_back(order->Customer()->CustomerData().ToJson());
        return records;
    }

    void Note() {
        if (First<Counter>(FurnitureType::Counter).CurrentChangeAmount() > 0) seen.insert("change");
        if (UIManager::InGameUI()->Calculator()->IsCardShown()) seen.insert("card");
        for (const Customer* customer : CustomerManager::Instance()->Customers()) {
            // Foods and ways of eating count only once the customer holds his food, not when he
            // orders it.
            if (!customer->HaveFood) continue;
            if (customer->State == State::Eat) seen.insert("eat-in");
            if (customer->Tray() && customer->Tray()->Type() == TrayType::PaperBag) seen.insert("take-out");
            for (const FoodType food : customer->Order()->SortedFoods()) seen.emplace(Engine::EnumName(food));
        }
    }

    std::set<std::string> seen;
};

TEST_F(RushTest, ThreeDaysAddUpAndARestartInTheRushLosesNobody) {
    Start(FullMenu());
    // Read before the first payment, because the first day's revenue includes what is taken before
    // the restart.
    float money = Money();
    while (PaidOrders().size() < 6 || !AreBothTablesInUse()) TakePayment(*pilot, 90);

    const auto waiting = WaitingCustomers();
    Restart();
    EXPECT_EQ(WaitingCustomers(), waiting);
    // At least six orders are waiting, but the strip shows no more than four tickets.
    EXPECT_EQ(OrderManagerController::Instance()->ShownViews().size(), 4u);
    EXPECT_TRUE(AreBothTablesInUse());

    pilot->afterFrame = [this](double) { Note(); };
    for (const DayFigures& day : Bot(*pilot).PlayDays(3)) {
        SCOPED_TRACE(day.day);
        // On the first day at least all those who waited at the restart are served.
        EXPECT_GE(day.served, day.day == 1 ? std::ssize(waiting) : 5);
        // Tax is a tenth of the revenue from the third day on; the margin leaves room for rounding
        // to a cent.
        EXPECT_NEAR(day.tax, day.day >= 3 ? day.revenue / 10 : 0, 0.006);
        // Each day starts from the money of the one before: 150 with revenue 80, spending 30 and
        // no tax must end at 200.
        EXPECT_NEAR(day.money, money + day.revenue - day.spending - day.tax, 0.011);
        money = day.money;
    }
    EXPECT_THAT(seen,
                testing::IsSupersetOf({"change", "card", "eat-in", "take-out", "BBurger", "Coke", "FrenchFries"}));
}

} // namespace

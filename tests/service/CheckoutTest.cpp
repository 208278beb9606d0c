/*
 * Checks payments at the counter by cash and card, the order of the queue, and which station owns
 * the shared leave button. Most tests start through BeginPaymentBy, which leaves one payment open,
 * and then work the keys as a player would. Money and paid orders are compared before and after
 * each step, so that a refused entry is seen to change nothing. An order costs 7 throughout.
 */
#include "ServiceTest.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "engine/nav/NavAgent.h"
#include "playtest/skills/Shopping.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Counter.h"
#include "service/day/SummaryManager.h"
#include "service/dining/PickupDesk.h"

using namespace Playtest;

namespace {

class CheckoutTest : public ServiceTest {
protected:
    static Calculator& Keys() { return *UIManager::InGameUI()->Calculator(); }
    static Counter& TheCounter() { return First<Counter>(FurnitureType::Counter); }
    bool CanLeave() { return pilot->CanPress(UIManager::InGameUI()->LeaveButton()); }

    /// Takes payments until one is of the wanted kind, and leaves that one open.
    void BeginPaymentBy(bool isCash) {
        Start(StoredRush().Open());
        // Payments of the other kind are completed on the way, since the next customer cannot pay
        // before. Money may therefore be above zero already, and tests compare with the amount
        // they read at the start.
        for (BeginPayment(*pilot, 120); Keys().IsCashShown() != isCash; BeginPayment(*pilot, 120)) TakePayment(*pilot);
    }
};

TEST_F(CheckoutTest, CashIsAcceptedOnlyWithTheRightChange) {
    BeginPaymentBy(true);
    const float before = Money();
    const float received = TheCounter().FirstCustomer()->ShowMoneyAmount;
    // Rounded to whole cents, because the difference of two floats may lie just below the true
    // value and would lose a cent if it were cut off.
    const int due = static_cast<int>(std::lround((received - 7) * 100));
    EXPECT_THAT(due, testing::AllOf(testing::Ge(0), testing::Le(350)));
    EXPECT_TRUE(pilot->Shows("Total: $7.00") && pilot->Shows(fmt::format("Received: ${:.2f}", received)));
    EXPECT_FALSE(CanLeave());

    // One of each note and coin in cents: 20 + 10 + 5 + 1 dollars and 50 + 25 + 10 + 5 + 1 cents.
    // That makes nine pieces, and far more than the 350 cents that can be due at most.
    constexpr int OneOfEach = 3691;
    GiveChange(*pilot, OneOfEach);
    EXPECT_TRUE(pilot->Shows("Give: $<color=red>36.91"));
    EXPECT_EQ(TheCounter().Object()->Find("Change Spot")->ChildCount(), 9);
    pilot->Press("Confirm Cash");
    EXPECT_TRUE(pilot->Await([&] { return pilot->Shows("Wrong amount of change!!"); }, 1));
    EXPECT_EQ(Money(), before);

    // Clears what was laid out, so the right change is not added to the wrong one.
    pilot->Press("Reset Change");
    GiveChange(*pilot, due);
    EXPECT_TRUE(pilot->Shows("Give: $<color=green>"));
    pilot->Press("Confirm Cash");
    EXPECT_EQ(Money(), before + 7);
    EXPECT_EQ(SummaryManager::Totals().totalRevenue, Money());
    EXPECT_EQ(TheCounter().Object()->Find("Change Spot")->ChildCount(), 0);
    EXPECT_TRUE(pilot->Shows("Waiting"));
    Undock(*pilot);
}

TEST_F(CheckoutTest, CardKeysKeepToAnAmountAndOnlyTheTotalIsAccepted) {
    BeginPaymentBy(false);
    const float before = Money();
    struct Case {
        const char *keys, *input, *toast;
    };
    // Each entry goes one key too far, and the key that breaks the rule is dropped while the rest
    // stays: at most seven characters, two decimals and one dot.
    for (const Case& c : {Case{"12345678", "1234567", "Too much entered!!"},
                          Case{"12.345", "12.34", "You can only enter up to cents!!"},
                          Case{"12..", "12.", "Already put dot!!"}, Case{"9.34<<<0.56", "90.56", nullptr}}) {
        TypeAmount(*pilot, c.keys);
        EXPECT_EQ(Keys().CardInput(), c.input);
        EXPECT_TRUE(!c.toast || pilot->Await([&] { return pilot->Shows(c.toast); }, 1)) << c.keys;
        // Eight erasures for at most seven characters, so the entry is empty afterwards and
        // erasing an empty entry is tried as well.
        TypeAmount(*pilot, "<<<<<<<<");
    }
    // A refused entry stays in place. The third input therefore erases the lone dot first and then
    // types 7.01.
    for (const char* wrong : {"", ".", "<7.01"}) {
        TypeAmount(*pilot, wrong);
        pilot->Press("Confirm Card");
        EXPECT_EQ(Money(), before);
    }
    EXPECT_TRUE(pilot->Await([&] { return pilot->Shows("Wrong price set!!"); }, 1));

    // Takes the last two digits off the 7.01 that is still there and leaves "7.".
    TypeAmount(*pilot, "<<");
    pilot->Press("Confirm Card");
    EXPECT_EQ(Money(), before + 7) << "'7.' reads as seven";
    EXPECT_EQ(Keys().CardInput(), "");
}

TEST_F(CheckoutTest, ANewcomerNeverGetsAheadOfWhoIsPaying) {
    BeginPaymentBy(true);
    Customer* payer = TheCounter().FirstCustomer();
    const Vec3 orderPoint = TheCounter().Targets().front();
    // The payer is moved aside and the newcomer put right on the order point. Anyone who ranked
    // the queue by distance would now choose the wrong one.
    payer->Agent()->Warp(orderPoint + Vec3(0.6f, 0, 0));

    Customer* newcomer = nullptr;
    const auto someoneOutside = [&] {
        for (Customer* customer : CustomerManager::Instance()->Customers())
            if (customer->CounterId == -1) newcomer = customer;
        return newcomer != nullptr;
    };
    pilot->WaitUntil(someoneOutside, 60, "someone outside");
    newcomer->Agent()->Warp(orderPoint);
    TheCounter().Enqueue(newcomer);

    EXPECT_EQ(TheCounter().FirstCustomer(), payer);
    AwaitState(*newcomer, State::WaitInQueue);
    TakePayment(*pilot);
    EXPECT_EQ(PaidOrders().back()->Customer(), payer);
    AwaitState(*TheCounter().FirstCustomer(), State::Order);
}

TEST_F(CheckoutTest, TheSummaryLeavesTheLeaveButtonToTheStationThatHasThePlayer) {
    Start(StoredRush().Day(0, 1200));
    Dock(*pilot, First<PickupDesk>(FurnitureType::PickupDesk));
    pilot->WaitUntil(IsSummaryShown, 30, "the summary");
    ConfirmSummary(*pilot);
    // The summary came up while the desk held the player. Once it is confirmed, the leave button
    // must work for the desk again.
    Undock(*pilot);
    EXPECT_EQ(Player::Current()->CurrentEnteredFurniture(), nullptr);

    Start(StoredRush().Day(0, StoredRush::ClosingTime));
    ConfirmSummary(*pilot);
    // Here no station has the player, so closing the summary must not bring up a leave button that
    // leads nowhere.
    EXPECT_FALSE(CanLeave());

    // The computer is left by its own button.
    Start(StoredRush().Day(0, 1250));
    OpenComputer(*pilot);
    pilot->WaitUntil(IsSummaryShown, 10, "the summary");
    EXPECT_FALSE(UIManager::InGameUI()->LeaveButton()->Object()->IsSwitchedOn());
}

TEST_F(CheckoutTest, APaymentFinishedElsewhereGivesTheLeaveButtonToThatStation) {
    BeginPaymentBy(false);
    // Leaves the counter with the card payment still open, so that it can be finished while the
    // player is at the pickup desk.
    TheCounter().Leave();
    pilot->Wait(0.5f);
    First<PickupDesk>(FurnitureType::PickupDesk).Enter();
    pilot->Wait(0.5f);
    TheCounter().ConfirmCard(TheCounter().CurrentTotalPrice());
    // The button must now release the player from the desk. If the finished payment had tied it to
    // the counter, the player would still be held there.
    pilot->Press(UIManager::InGameUI()->LeaveButton());
    pilot->Wait(0.5f);
    EXPECT_EQ(Player::Current()->CurrentEnteredFurniture(), nullptr);
}

} // namespace

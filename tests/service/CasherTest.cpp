/*
 * Checks a hired casher who takes payments at the counter in place of the player. The fixture
 * supplies an animator graph, because the casher's work runs through the states of that graph, and
 * starts a rush in which customers come to pay. The tests hire at a chosen moment and compare the
 * casher's state, the paid orders and the money as time passes.
 */
#include "service/staff/Casher.h"

#include "ServiceTest.h"
#include "service/checkout/Counter.h"
#include "service/staff/StaffManager.h"

namespace {

class CasherTest : public ServiceTest {
protected:
    CasherTest() {
        // Written before the casher is spawned, as its Animator asks for this graph by name. The
        // trigger leads to HandleOrder, which returns to Idle after its clip of 2.5 seconds.
        WriteResource("animators/casher.json", R"({ "parameters": { "HandleOrder": "trigger", "idleType": 0.0 },
            "clips": { "HandleOrder": { "length": 2.5 } },
            "states": { "Idle": { "behaviour": "CasherState.Idle" },
                        "HandleOrder": { "behaviour": "CasherState.HandleOrder", "next": "Idle" } },
            "initial": "Idle", "transitions": [ { "to": "HandleOrder", "when": "HandleOrder" } ] })");
        Start(StoredRush().Open().Level(12));
    }

    static Counter& TheCounter() { return First<Counter>(FurnitureType::Counter); }

    Casher& Hire() {
        const SceneObject* staff = Spawn(R"({ "components": {
            "Animator": { "graph": "casher" }, "CasherAnimator": {}, "Casher": { "_animator": "." }, "StaffManager": {} } })");
        staff->Get<StaffManager>()->AddCasher(staff->Get<Casher>());
        return *staff->Get<Casher>();
    }
    void AwaitPayer() {
        pilot->WaitUntil([] { return TheCounter().GetFirstCustomerCurrency(); }, 120, "a customer's money");
    }
};

TEST_F(CasherTest, OneWhoIsHiredTakesEachPaymentAfterTwoSeconds) {
    AwaitPayer();
    // Someone is ready to pay for five seconds, far longer than a casher needs, so a casher hired
    // by the game would have shown by now.
    pilot->Wait(5);
    EXPECT_EQ(TheCounter().ExistPersonType, EExistPersonType::None) << "the game itself hires nobody";

    const Casher& casher = Hire();
    EXPECT_EQ(casher.CounterId, TheCounter().Id());
    // A casher without a counter keeps the id -1.
    EXPECT_EQ(Hire().CounterId, -1) << "the only counter is taken";
    for (const size_t paid : {0u, 1u}) {
        AwaitPayer();
        // The payment must fall between 1.9 and 2.3 seconds after the money is shown. The second
        // round proves that the casher returns to work for the next customer.
        pilot->Wait(1.9f);
        EXPECT_EQ(casher.State, ECasherStateType::HandleOrder);
        EXPECT_EQ(PaidOrders().size(), paid);
        pilot->Wait(0.4f);
        EXPECT_EQ(PaidOrders().size(), paid + 1);
    }
    EXPECT_EQ(Money(), 14);
}

TEST_F(CasherTest, APaymentThatThePlayerTookFirstIsNotBookedAgain) {
    // With a second customer in the queue, a casher who books twice would have someone else's
    // payment to take.
    pilot->WaitUntil([] { return TheCounter().GetCustomerCount() >= 2; }, 200, "a queue");
    AwaitPayer();
    Hire();
    // The player steps in halfway through the casher's two seconds. The 1.5 seconds that follow
    // run past the moment of the casher's own booking, but are too short for a full payment by the
    // next customer.
    pilot->Wait(1);
    TheCounter().ConfirmCard(7);
    pilot->Wait(1.5f);
    EXPECT_EQ(Money(), 7);
    EXPECT_EQ(PaidOrders().size(), 1u);
}

} // namespace

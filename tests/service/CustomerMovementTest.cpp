/*
 * Checks how customers walk, from the touch of a foot to the way to a seat. The customers are
 * spawned by the tests themselves and sent to fixed points in a fully furnished store. Each test
 * then looks at positions while the walk goes on, not only at its end, so that a slip or a
 * shortcut on the way is found too.
 */
#include "engine/nav/NavAgent.h"
#include "service/customers/Customer.h"
#include "service/dining/Table.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class CustomerMovementTest : public GameTest {
protected:
    CustomerMovementTest() { Start(StoredGame().AllFurniture()); }

    /// One that the store knows nothing of, and who goes only where he is sent.
    Customer* Extra(Vec3 at) {
        auto* customer = Spawn(R"({"template": "customers/skater"})")->Get<Customer>();
        customer->Spawn(nullptr, 0, 0, false);
        customer->Enter(at, 0);
        return customer;
    }
};

TEST_F(CustomerMovementTest, TheFootOnTheGroundStaysWhereItIs) {
    Customer* customer = Extra({19, 0, 19.5f});
    customer->ChangeFoodWaitViaMove({12, 0, 19.5f});
    // Lets the customer get into his stride before the feet are measured.
    pilot->Wait(1);

    const SceneObject& foot = *customer->Object()->Find("Model/Hips/Thigh L/Shin L/Foot L");
    // A point on the sole near the toes, given in the foot's own space so that it turns with the
    // foot.
    const auto toe = [&] { return foot.PointToWorld({0, -0.07f, 0.13f}); };
    std::optional<Vec3> planted;
    int framesDown = 0;
    for (int frame = 0; frame < 130; ++frame) {
        pilot->Frame();
        ASSERT_GT(toe().y, -0.015f);
        // Above 4 mm the foot counts as lifted. The planted point is dropped, and the next touch
        // sets a new one from which the drift is measured.
        if (toe().y > 0.004f) {
            planted.reset();
            continue;
        }
        ++framesDown;
        planted = planted.value_or(toe());
        ASSERT_THAT(toe(), IsNear(*planted, 0.03f)) << "frame " << frame;
    }
    // Without this, a foot that hovers for the whole walk would pass, as the drift is only checked
    // on the ground.
    EXPECT_GT(framesDown, 40);
}

TEST_F(CustomerMovementTest, EverySeatIsReachedRoundTheTablesAndThoseWhoSitAlready) {
    const auto tables = Scene::FindAll<Table>();
    ASSERT_EQ(tables.size(), 5u);
    std::vector<Vec3> seats;
    for (const Table* table : tables)
        for (const Vec3& seat : table->Targets()) seats.push_back(seat);

    // Those who have sat down stay in their seats, so each newcomer finds the room fuller than the
    // one before.
    for (const Vec3& seat : seats) {
        SCOPED_TRACE(testing::Message() << "the seat at " << seat.x << ", " << seat.z);
        Customer* customer = Extra({16.5f, 0, 16});
        customer->ChangeSitViaMove(seat, seat);
        const auto isSeated = [&] {
            const Vec3 at = customer->Object()->Position();
            // Checked each time the condition is asked, so it covers the whole way. EXPECT is used
            // because an ASSERT cannot stand in a function that returns a value.
            for (const Table* table : tables) EXPECT_GT(glm::distance(at, table->Object()->Position()), 0.5f);
            // The customer's own seat is left out. All others, taken or free, must stay more than
            // 0.3 away.
            for (const Vec3& other : seats) EXPECT_TRUE(other == seat || glm::distance(at, other) > 0.3f);
            // A failed check also ends the wait, and the ASSERT on the final position then shows
            // where the customer was.
            return customer->State == ECustomerStateType::Sit || HasFailure();
        };
        ASSERT_TRUE(pilot->Await(isSeated, 9));
        ASSERT_THAT(customer->Object()->Position(), IsNear(seat, 0.05f));
    }
}

} // namespace

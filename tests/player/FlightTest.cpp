/*
 * Checks how an item, or the loose pieces inside it, flies to a place and when the landing
 * callback runs. The fixture sets an item with a flight time of 0.5 seconds three units away from
 * a shelf. The tests start a flight, stop the clock at chosen moments and compare the item, its
 * separate trigger collider and the shared landing counter. For pieces, the child count of Parts
 * tells how many are not in the air, since a piece leaves that parent while it flies.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "player/interaction/PlaceableObject.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

auto IsAt(Vec3 point) {
    return testing::Property(&SceneObject::Position, IsNear(point, 0.001f));
}

class FlightTest : public GameTest {
protected:
    FlightTest() {
        Start(StoredGame());
        shelf = Spawn(R"({"name": "Shelf", "position": [15, 1, 14]})");
        item =
            Spawn(
                R"({"template": "items/base", "position": [12, 1, 14], "components": {"Packaging": {"_duration": 0.5}},
            "children": [{"name": "Parts", "grid": {"count": [5, 1, 1], "step": [0.1, 0, 0], "item": {"layer": "Food",
                "components": {"RigidBody": {"kinematic": true, "gravity": false},
                               "SphereCollider": {"radius": 0.001, "enabled": false}, "IngredientPiece": {}}}}}]})")
                ->Get<PlaceableObject>();
        parts = item->Object()->Find("Parts");
    }

    // Copied into a vector of its own, so the list stays complete when the pieces leave Parts
    // during the flight.
    std::vector<Ref<IngredientPiece>> Pieces() const {
        const auto found = parts->GetAllInChildren<IngredientPiece>();
        return {found.begin(), found.end()};
    }

    SceneObject* shelf;
    SceneObject* parts;
    PlaceableObject* item;
    int landings = 0;
    // Shared by the flights of a test. The count therefore shows a callback that comes twice as
    // well as one that is missing.
    Action<> land = [this] { ++landings; };
};

TEST_F(FlightTest, ArcsToItsPlaceWhileItsTriggerWaitsThere) {
    item->PlaceAtLocal({0, 0.5f, 0}, FromEuler({0, 90, 0}), shelf, land);
    pilot->Wait(0.25f);
    // Halfway in time the item is midway between heights 1 and 1.5, which is 1.25, plus half of
    // BezierHeight. This is what a quadratic curve gives when its control point lies that far
    // above the middle.
    EXPECT_NEAR(item->Object()->Position().y, 1.25 + item->BezierHeight() / 2, 0.03);
    EXPECT_THAT(item->TriggerCollider()->Object(), IsAt(Vec3(15, 1.5f, 14)));
    EXPECT_EQ(landings, 0);

    pilot->Wait(0.4f);
    EXPECT_THAT(item->Object(), IsAt(Vec3(15, 1.5f, 14)));
    EXPECT_NEAR(item->Object()->EulerAngles().y, 90, 0.01);
    EXPECT_EQ(landings, 1);

    // With a duration of 0 the item is placed and the callback made within the call itself, as no
    // frame runs before the checks.
    item->PlaceAtLocalWithDuration({1, 0, 0}, Quat(), shelf, 0, land);
    EXPECT_THAT(item->Object(), IsAt(Vec3(16, 1, 14)));
    EXPECT_EQ(landings, 2);
}

TEST_F(FlightTest, OnlyTheLocalAndTheChasingFlightFollowWhatMoves) {
    const std::pair<std::function<void()>, float> cases[] = {
        {[&] { item->PlaceAtLocal(Vec3(0), Quat(), shelf); }, 14},
        {[&] { item->PlaceAtLocalTransform(Vec3(0), Quat(), shelf); }, 16},
        {[&] { item->PlaceForRealtime(shelf, shelf, Vec3(0), Vec3(0)); }, 16}};
    for (const auto& [fly, z] : cases) {
        shelf->SetPosition({15, 1, 14});
        fly();
        pilot->Wait(0.2f);
        shelf->SetPosition({15, 1, 16});
        pilot->Wait(0.5f);
        EXPECT_THAT(item->Object(), IsAt(Vec3(15, 1, z)));
        EXPECT_THAT(item->TriggerCollider()->Object(), IsAt(Vec3(15, 1, z)));
    }
}

TEST_F(FlightTest, SwitchedOffItStaysWholeWhereItIsAndNeverLands) {
    item->PlaceAtLocal(Vec3(0), Quat(), shelf, land);
    pilot->Wait(0.2f);
    const Vec3 midAir = item->Object()->Position();
    item->Object()->SetActive(false);
    // A flight asked for while the item is switched off must not start, not even later when the
    // item is switched on again.
    item->PlaceAtLocal(Vec3(0), Quat(), nullptr, land);
    item->Object()->SetActive(true);
    pilot->Wait(1);
    EXPECT_THAT(item->Object(), IsAt(midAir));
    EXPECT_THAT(item->TriggerCollider()->Object(), IsAt(midAir));

    item->PlacePiecesWithEachDelay(Pieces(), {15, 1, 14}, Quat(), 0.6f, land);
    pilot->Wait(0.15f);
    // After 0.15 seconds of 0.6 all five pieces are out of their parent. Switching the item off
    // has to bring them back at once, with no frame in between.
    EXPECT_EQ(parts->ChildCount(), 0);
    item->Object()->SetActive(false);
    EXPECT_EQ(parts->ChildCount(), 5);
    pilot->Wait(1);
    // Covers both halves of the test: neither the broken-off flight, the refused one nor the
    // pieces may report a landing.
    EXPECT_EQ(landings, 0);
}

TEST_F(FlightTest, PiecesGoOneByOneAndLandWithALimitedSpeed) {
    const auto pieces = Pieces();
    const float start = Time::Now();
    item->PlacePiecesWithEachDelay(pieces, {15, 1, 14}, Quat(), 0.6f, land);

    pilot->WaitUntil([&] { return parts->ChildCount() == 1; }, 1, "the first piece");
    EXPECT_NEAR(Time::Now() - start, 0.2, 0.04);
    // About 3 units in 0.2 seconds is an average of 15 per second, yet the piece keeps only 1 per
    // second once it has landed.
    EXPECT_NEAR(pieces[0]->Get<RigidBody>()->Velocity().x, 1, 0.01);
    // For pieces the callback marks the last take-off, not the last landing. With 0.6 seconds in
    // all, the take-offs spread over the first 0.4 and each flight takes 0.2.
    pilot->WaitUntil([&] { return landings == 1; }, 1, "the last take-off");
    EXPECT_NEAR(Time::Now() - start, 0.4, 0.08);
    pilot->WaitUntil([&] { return !item->IsFlying(); }, 1, "the last landing");
    EXPECT_NEAR(Time::Now() - start, 0.6, 0.1);
    EXPECT_EQ(parts->ChildCount(), 5);
}

} // namespace

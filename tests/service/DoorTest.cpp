/*
 * Moves plain bodies through a spawned entrance to check its count of customers and its opening
 * and closing, then walks the player through the staff door. The entrance tests share one fixture
 * that starts the game, spawns the door at x = 100 and finds the store whose count it changes.
 * Visitors are set from place to place along z, with a few frames at each for the physics to
 * notice them.
 */
#include "service/doors/Door.h"

#include "core/store/Store.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/physics/Collider.h"
#include "playtest/skills/Walking.h"
#include "service/day/SummaryManager.h"
#include "service/doors/DoorController.h"
#include "support/GameTest.h"

using namespace Engine;
using DoorState = DoorController::DoorState;

namespace {

/// An entrance of its own, out of the way of the real customers; the street is towards +z.
class EntranceTest : public GameTest {
protected:
    // Places along z: the street and the room are out of the door's reach, the porch and the hall
    // lie close to it on either side.
    static constexpr float Street = 4, Porch = 1, Hall = -0.5f, Room = -4;

    EntranceTest() {
        Start(StoredGame());
        door = Spawn(R"({"template": "doors/entrance", "position": [100, 0, 0]})")->Get<DoorController>();
        store = Scene::FindFirst<Store>();
    }

    SceneObject* Visitor(const std::string& kind) {
        // Layer and tag both carry the kind, so a visitor passes for a customer or the player
        // without any of their behaviour. The body is kinematic because the test alone moves it.
        return Spawn(R"({"position": [100, 0, 4], "layer": ")" + kind + R"(", "tag": ")" + kind +
                     R"(", "components": {"RigidBody": {"kinematic": true}, "SphereCollider": {"radius": 0.25}}})");
    }
    void Pass(SceneObject* visitor, std::initializer_list<float> places) {
        for (const float z : places) {
            visitor->SetPosition({100, 1, z});
            pilot->Frame(3);
        }
    }
    // Shut, the wing's right axis lies along x and its z is near 0. A z above 0.9 means that the
    // wing has turned by more than about 64 degrees, whichever way it swings.
    bool LooksOpen() const { return std::abs(door->Object()->Find("Left")->Right().z) > 0.9f; }

    DoorController* door = nullptr;
    Store* store = nullptr;
};

TEST_F(EntranceTest, CountsCustomersInAndOutButNotThePlayerOrPassersBy) {
    SceneObject* customer = Visitor("Customer");
    Pass(customer, {Porch, Hall, Room});
    EXPECT_EQ(store->CustomerCount(), 1);
    Pass(Visitor("Player"), {Porch, Hall, Room, Hall, Porch, Street});
    // This one steps onto the porch and back to the street, so he never came in.
    Pass(Visitor("Customer"), {Porch, Street});
    EXPECT_EQ(store->CustomerCount(), 1);
    Pass(customer, {Hall, Porch, Street});
    EXPECT_EQ(store->CustomerCount(), 0);
}

TEST_F(EntranceTest, ClosesASecondAfterTheLastHasLeftAndAgainAfterBeingCaughtClosing) {
    SceneObject* first = Visitor("Customer");
    SceneObject* second = Visitor("Customer");
    Pass(first, {Porch});
    Pass(second, {Porch});
    Pass(first, {Room});
    // Longer than the closing delay, but the second visitor still stands on the porch and keeps
    // the door open.
    pilot->Wait(2);
    Pass(second, {Room});
    // The delay of a second starts when the last one leaves: open after 0.8 seconds, closing after
    // 1.2.
    pilot->Wait(0.8f);
    EXPECT_TRUE(LooksOpen());
    pilot->Wait(0.4f);
    EXPECT_EQ(door->CurrentState(), DoorState::Closing);

    // Silenced first, so that a sound heard after the next step can only come from the door
    // opening again.
    door->Get<SoundEmitter>()->Stop();
    Pass(first, {Hall});
    EXPECT_TRUE(door->Get<SoundEmitter>()->IsPlaying());
    pilot->Wait(1);
    EXPECT_TRUE(LooksOpen());
    Pass(first, {Street});
    pilot->Wait(2);
    EXPECT_EQ(door->CurrentState(), DoorState::Closed);
    EXPECT_FALSE(LooksOpen());
}

TEST_F(EntranceTest, AConfirmedSummaryShutsItAndWhoeverStoodThereDoesNotUpsetTheCount) {
    SceneObject* lingerer = Visitor("Player");
    Pass(lingerer, {Porch});
    pilot->Wait(1);
    SummaryManager::OnConfirmEvent()();
    pilot->Frame(2);
    EXPECT_FALSE(LooksOpen());
    // Confirmed again with the door already shut and the visitor still on the porch. A tally that
    // was emptied here and then reduced by his leaving would stand at -1, and his return would
    // bring it only to 0 and leave the door shut.
    SummaryManager::OnConfirmEvent()();

    Pass(lingerer, {Street, Porch});
    pilot->Wait(1);
    EXPECT_TRUE(LooksOpen());
    Pass(lingerer, {Street});
    pilot->Wait(2);
    EXPECT_FALSE(LooksOpen());
}

using StaffDoorTest = GameTest;

TEST_F(StaffDoorTest, LetsThePlayerThroughAndShutsBehindHim) {
    Start(StoredGame());
    // The door that belongs to the scene, not a spawned one, so the player has to walk to it.
    const Door& door = *Scene::FindFirst<Door>();
    const Vec3 gap = door.Object()->Position();
    Playtest::WalkTo(*pilot, gap + Vec3(0, 0, 0.5f));
    EXPECT_TRUE(door.open);
    // The collider is off while the door is open, or it would block the way through.
    EXPECT_FALSE(door.Get<Collider>()->Enabled());

    Playtest::WalkTo(*pilot, gap + Vec3(-3, 0, 2));
    pilot->Wait(1.1f);
    EXPECT_FALSE(door.open);
    EXPECT_TRUE(door.Get<Collider>()->Enabled());
}

} // namespace

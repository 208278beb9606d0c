/*
 * Drives the player's body through simulated touches and checks where it ends up. Finger 0 holds
 * the move stick and finger 1 drags the view, so walking and looking can overlap. The helpers read
 * the position of the player's object and the angles of the body anchor, and the tests compare
 * these before and after some simulated time. Nothing moves until the pilot runs frames, so each
 * touch needs a frame or a wait after it to count.
 */
#include "core/ui/UIManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Joystick.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/camera/PlayerCameraData.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

class BodyTest : public GameTest {
protected:
    BodyTest() { Start(StoredGame().StarterFurniture()); }

    static Vec3 Feet() { return Player::Current()->Object()->Position(); }
    // Measured as a signed turn from zero, so an angle stored as 330 reads as -30 and can be
    // compared with a negative limit.
    static float Yaw() { return ShortestTurn(0, Player::Current()->FpsBodyAnchor()->EulerAngles().y); }
    static float Pitch() { return ShortestTurn(0, Player::Current()->FpsBodyAnchor()->EulerAngles().x); }

    void Steer(Vec2 direction) {
        const Joystick* stick = UIManager::InGameUI()->MoveJoyStick();
        // A second call while the thumb is down only moves it, so the direction can change in
        // mid-walk without letting go of the stick.
        if (!pilot->IsDown(0)) pilot->Touch(0, FingerAction::Down, stick->ScreenPointOf({0, 0}));
        pilot->Frame();
        pilot->Touch(0, FingerAction::Move, stick->ScreenPointOf(direction));
    }
    /// One frame's move of a finger that is already dragging.
    void Flick(Vec2 pixels) {
        const Vec2 grip(640, 400);
        // The finger lands 40 pixels short of the grip and is dragged there first. That move
        // starts the drag, which leaves only the last one, from grip to grip + pixels, to turn the
        // view.
        pilot->Touch(1, FingerAction::Down, grip - Vec2(40, 0));
        pilot->Frame();
        for (Vec2 point : {grip, grip + pixels}) {
            pilot->Touch(1, FingerAction::Move, point);
            pilot->Frame();
        }
        pilot->Touch(1, FingerAction::Up, grip + pixels);
        pilot->Frame();
    }
    float SpeedAhead() {
        Steer({0, 1});
        pilot->Wait(0.1f);
        const float speed = glm::length(Flat(Player::Current()->Get<RigidBody>()->Velocity()));
        pilot->LiftAll();
        return speed;
    }
};

TEST_F(BodyTest, WalksAndLooksAtOnceAndStopsWhenTheThumbLifts) {
    const Vec3 start = Feet();
    Steer({0, 1});
    pilot->Wait(0.3f);
    Flick({120, 0});
    pilot->Wait(0.3f);
    // 120 pixels turn the view by 30 degrees, a quarter of a degree per pixel. The later flicks
    // count on the same rate: 240 pixels make 60 degrees.
    EXPECT_NEAR(Yaw(), 30, 0.1);
    EXPECT_GT(Feet().z, start.z + 2);
    EXPECT_GT(Feet().x, start.x + 0.4);

    pilot->LiftAll();
    // The body gets 0.06 seconds to come to rest. After that it may drift less than 5 mm in a
    // whole second.
    pilot->Wait(0.06f);
    const Vec3 stop = Feet();
    pilot->Wait(1);
    EXPECT_LT(glm::distance(Feet(), stop), 0.005);
}

TEST_F(BodyTest, LookingDownSlowsTheWalkAndStopsAtTheLimit) {
    const float speed = Player::Current()->PlayerData()->Speed();
    EXPECT_NEAR(SpeedAhead(), speed, 0.02);
    Flick({0, -240});
    EXPECT_NEAR(Pitch(), 60, 0.1);
    // The speed falls with the cosine of the pitch, and cos 60° is one half.
    EXPECT_NEAR(SpeedAhead(), speed / 2, 0.02);

    const float limit = Player::Current()->CameraData()->XAxisLimitation();
    // 390 pixels would add 97.5 degrees to the 60 already there, so the pitch has to be cut off at
    // the limit. The three flicks back make 225 degrees, enough to reach the opposite limit.
    Flick({0, -390});
    EXPECT_NEAR(Pitch(), limit, 0.1);
    for (int i = 0; i < 3; ++i) Flick({0, 300});
    EXPECT_NEAR(Pitch(), -limit, 0.1);
    EXPECT_NEAR(Yaw(), 0, 0.1);
}

TEST_F(BodyTest, JumpsOnlyFromTheGround) {
    const auto highestAfter = [&](int presses) {
        float highest = 0;
        // The hook runs after each frame and refers to a local variable, so it must be cleared
        // before the lambda returns.
        pilot->afterFrame = [&](double) { highest = std::max(highest, Feet().y); };
        for (int i = 0; i < presses; ++i) pilot->Press("JumpButton");
        pilot->Wait(1.2f);
        pilot->afterFrame = nullptr;
        return highest;
    };
    pilot->Wait(0.2f);
    const float single = highestAfter(1);
    EXPECT_GT(single, 0.4);
    // The second and third press come while the first jump is still under way and must add no
    // height.
    EXPECT_NEAR(highestAfter(3), single, 0.02);
    EXPECT_NEAR(Feet().y, 0, 0.02);
}

TEST_F(BodyTest, SlidesAlongAWallAndNeverThroughIt) {
    // At 4 frames per second one step lasts a quarter of a second, long enough to carry the body
    // into a wall if only its end point were tested. The rate is set before the restart so that
    // the new game runs with it.
    for (int rate : {60, 4}) {
        framesPerSecond = rate;
        Restart();
        Player::Current()->Object()->SetPosition({18, 0, 19});
        // Half of this push goes into the wall on the low z side. x must still grow while z is
        // held above 18.2.
        Steer(glm::normalize(Vec2(1, -1)));
        pilot->Wait(0.75f);
        EXPECT_GT(Feet().x, 19.2) << rate;
        EXPECT_GT(Feet().z, 18.2) << rate;
        Steer({1, 0.2f});
        pilot->Wait(4);
        EXPECT_THAT(Feet().x, testing::AllOf(testing::Gt(22), testing::Lt(22.8))) << rate;
    }
}

TEST_F(BodyTest, TheEscapeButtonAndTheEdgeOfTheWorldLeadBackToTheKitchen) {
    WalkTo(*pilot, {12, 0, 6.5f});
    pilot->Press("SettingButton");
    pilot->Press("Escape");
    pilot->Wait(0.5f);
    const Vec3 safeSpot = Feet();
    EXPECT_GT(safeSpot.z, 18);

    Player::Current()->Object()->SetPosition({16, 0, 0.5f});
    pilot->Wait(1.5f);
    EXPECT_LT(glm::distance(Feet(), safeSpot), 0.05);
}

} // namespace

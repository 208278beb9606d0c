/*
 * Checks path finding and walking agents on one small walled floor. The fixture spawns the floor
 * first, as paths and agents need its mesh; agents are then warped into place, given destinations
 * and moved on by Step() or Wait(). Results are read from the agents' positions and remaining
 * distance, with tolerances for the clearance they keep from walls and from each other.
 */
#include "engine/nav/NavAgent.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// A floor of 12 by 12 with a block of 2 by 2 in its middle, and a closed pen in one corner.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // The floor's top is at y = 0 and reaches 6 each way; the block fills -1 to 1. The thin
        // walls at x = 4 and z = 4 close the pen together with the floor's edges.
        Spawn(R"({"components": {"NavArea": [
            {"kind": "Floor", "center": [0, -0.5, 0], "size": [12, 1, 12]}, {"center": [0, 1, 0], "size": 2},
            {"center": [4, 1, 5], "size": [0.1, 2, 2]}, {"center": [5, 1, 4], "size": [2, 2, 0.1]}]}})");
    }

    NavAgent* Agent(Vec3 at) {
        auto* agent = Spawn(R"({"components": {"NavAgent": {"speed": 1.7}}})")->Get<NavAgent>();
        agent->Warp(at);
        return agent;
    }
    static Vec3 Where(const NavAgent* agent) { return agent->Object()->Position(); }
    static bool HasArrived(const NavAgent* agent) { return agent->DistanceLeft() <= agent->StoppingDistance(); }
};

TEST_F(NavigationTest, PathsBendRoundWallsAndPointsOffTheMeshGoToTheNearestReachableOne) {
    NavPath path;
    ASSERT_TRUE(Navigation::FindPath({-4, 0, 0.2f}, {4, 0, 0.2f}, path));
    ASSERT_GE(path.corners.size(), 4u);
    // Start and goal lie at z = 0.2, so the way round the +z side is the shorter one. The bend
    // stands about 0.2 off the block's corner at (-1, 1).
    EXPECT_THAT(path.corners[1], IsNear(Vec3(-1.2f, 0, 1.2f), 0.25f));
    EXPECT_THAT(path.corners.back(), IsNear(Vec3(4, 0, 0.2f), 0.002f));

    EXPECT_THAT(Navigation::NearestPoint({0.8f, 0, 0}, 10).value(), IsNear(Vec3(1.25f, 0, 0), 0.1f));
    // This point is on good floor inside the pen, but cut off from the rest, so the answer lies
    // outside the wall at x = 4.
    EXPECT_THAT(Navigation::NearestPoint({4.6f, 0, 5.5f}, 10).value(), IsNear(Vec3(3.7f, 0, 5.5f), 0.1f));
    EXPECT_FALSE(Navigation::NearestPoint({30, 0, 0}, 10));
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedAndANewDestinationIsPendingUntilItsPathIsKnown) {
    NavAgent* agent = Agent({-4, 0, 0});
    agent->SetDestination({4, 0, 0});
    EXPECT_TRUE(agent->IsPathPending());
    EXPECT_FALSE(HasArrived(agent));
    Step();
    // The detour makes the way longer than the straight 8: two slants of about 3 and 2.5 along the
    // block.
    EXPECT_NEAR(agent->DistanceLeft(), 8.5f, 0.2f);
    for (int frame = 0; frame < 340; ++frame) {
        Step();
        // Holds while the agent is outside a square of 1.15 round the centre, so cutting a corner
        // of the block fails at that very frame.
        ASSERT_GT(std::max(std::abs(Where(agent).x), std::abs(Where(agent).z)), 1.15f);
    }
    EXPECT_TRUE(HasArrived(agent));
    EXPECT_THAT(Where(agent), IsNear(Vec3(4, 0, 0), 0.035f));
}

TEST_F(NavigationTest, ThoseWhoStandAreNeverPushedAndNeverKeepAnotherFromArriving) {
    std::vector<NavAgent*> row;
    // The row bars the way between the block and the floor's edge. The walker's line at x = 3.5
    // runs between row[4] at 3.1 and its neighbour at 3.55.
    for (float x = 1.3f; x < 5.8f; x += 0.45f) row.push_back(Agent({x, 0, 0}));
    const Vec3 middle = Where(row[4]);
    NavAgent* walker = Agent({3.5f, 0, -3});
    walker->SetDestination({3.5f, 0, 2});
    Wait(12);
    EXPECT_THAT(Where(walker), IsNear(Vec3(3.5f, 0, 2), 0.035f));
    EXPECT_EQ(Where(row[4]), middle);
}

TEST_F(NavigationTest, ACrowdSentToOnePointArrivesSideBySide) {
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(Agent({i - 2.0f, 0, 4}));
    for (NavAgent* agent : crowd) agent->SetDestination({0, 0, -4});
    Wait(12);
    for (size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_TRUE(HasArrived(crowd[i]));
        // Five agents cannot share one point, so arriving has to count for those who stop beside
        // it.
        EXPECT_THAT(Where(crowd[i]), IsNear(Vec3(0, 0, -4), 1.1f));
        for (size_t k = 0; k < i; ++k) EXPECT_GT(glm::distance(Where(crowd[i]), Where(crowd[k])), 0.4f);
    }
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnPassEachOther) {
    NavAgent* east = Agent({-4, 0, -4});
    NavAgent* west = Agent({4, 0, -4});
    // Both destinations are read before a frame runs, so each agent heads for the other's starting
    // place along the same line.
    east->SetDestination(Where(west));
    west->SetDestination(Where(east));
    for (int frame = 0; frame < 390; ++frame) {
        Step();
        ASSERT_GT(glm::distance(Where(east), Where(west)), 0.4f);
    }
    EXPECT_TRUE(HasArrived(east) && HasArrived(west));
}

} // namespace

#include "engine/app/Platform.h"
#include "engine/render/WorldLine.h"
#include "engine/ui/UiRect.h"
#include "player/Player.h"
#include "player/guide/NavArrowManager.h"
#include "player/interaction/InteractableObject.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

class GuideTest : public GameTest {
protected:
    GuideTest() { Start(StoredGame()); }

    InteractableObject* Target(Vec3 position) {
        SceneObject* object = Spawn(R"({"template": "items/base"})");
        object->SetPosition(position);
        return object->Get<InteractableObject>();
    }
    static NavArrowManager& Guides() { return *NavArrowManager::Instance(); }
    // Looked up anew at each call through the manager's object, so no test keeps a reference from
    // an earlier game.
    static WorldLine& Line() { return *Guides().Object()->GetInChildren<WorldLine>(); }
};

// The player starts at the entrance and faces the kitchen.
TEST_F(GuideTest, TheScreenArrowStandsInForAnArrowThatCannotBeSeen) {
    struct Case {
        const char* name;
        Vec3 position;
        bool isSeen;
        // -1 for left, 1 for right. Multiplying by it lets one comparison serve both sides: an
        // arrow 300 pixels left of the middle gives -300 * -1 = 300, which is over 200.
        float side;
    };
    for (const Case& c : {Case{"ahead", {16.8f, 1, 15}, true, 0},
                          {"behind on the left", {14, 1.6f, 10.6f}, false, -1},
                          {"behind on the right", {20, 1.6f, 10.6f}, false, 1},
                          {"behind the counter line", {12.5f, 0, 18.5f}, false, -1}}) {
        InteractableObject* target = Target(c.position);
        const ArrowPair arrows = Guides().AddTarget(target);
        // A target that is registered already gets no second pair of arrows, and the empty result
        // tells the caller so.
        EXPECT_EQ(Guides().AddTarget(target).Arrow, nullptr);
        pilot->Frame();
        EXPECT_EQ(arrows.Arrow->IsActive(), c.isSeen) << c.name;
        EXPECT_EQ(arrows.UIArrow->IsActive(), !c.isSeen) << c.name;
        EXPECT_NEAR(arrows.Arrow->WorldScale().x, 0.2, 1e-4);
        if (!c.isSeen) {
            const Vec2 centre = arrows.UIArrow->Get<UiRect>()->ScreenRect().Center();
            EXPECT_TRUE(Screen::SafeArea().Contains(centre)) << c.name;
            EXPECT_GT((centre.x - Screen::Size().x / 2) * c.side, 200) << c.name;
            // The arrow's up direction is the way it points, so it must lean to the side on which
            // the target lies.
            EXPECT_GT(arrows.UIArrow->Up().x * c.side, 0.5) << c.name;
        }
        Guides().RemoveTarget(target->Object());
        EXPECT_FALSE(arrows.Arrow->IsActive() || arrows.UIArrow->IsActive());
    }
}

TEST_F(GuideTest, ThePathLeadsRoundTheCounterUntilItIsEndedForGood) {
    Guides().AddTarget(Target({16.5f, 0, 20}));
    pilot->Frame();
    ASSERT_TRUE(Line().IsRunning());
    // The target stands at x 16.5, so a point beyond x 20.4 proves that the line takes the way
    // round instead of running straight through.
    EXPECT_TRUE(std::ranges::any_of(Line().Points(), [](Vec3 point) { return point.x > 20.4f; }));
    // The line ends half a unit above the target's own position.
    EXPECT_LT(glm::distance(Line().Points().back(), Vec3(16.5f, 0.5f, 20)), 0.05);

    // This drops the present targets and also ends the path line for later ones. A target added
    // afterwards is still accepted, but no line starts for it.
    Guides().InitNavArrows();
    EXPECT_THAT(Guides().Targets(), testing::IsEmpty());
    InteractableObject* later = Target({16.5f, 0, 14});
    Guides().AddTarget(later);
    pilot->Frame();
    EXPECT_FALSE(Line().IsRunning());

    // The target is destroyed without RemoveTarget, so the manager has to notice by itself that it
    // is gone.
    later->Object()->Destroy();
    pilot->Frame(2);
    EXPECT_THAT(Guides().Targets(), testing::IsEmpty());
}

TEST_F(GuideTest, PosingHelpersLevelTetherAndFaceTheCamera) {
    SceneObject* parent = Spawn(R"({"position": [14, 2, 14], "rotation": [0, 90, 0], "children": [
        {"name": "Tray", "rotation": [40, 0, 0], "components": {"BalancingObject": {"_parent": ".."}}},
        {"name": "Kite", "position": [0, 0, 2], "components": {"WorldPositionConstraint": {"y": true, "_localPos": [0, 2, 0]}}},
        {"name": "Label", "components": {"LookAtTheCamera": {}}}]})");
    pilot->Wait(1);
    // The tilt dies away exponentially. At a rate of 2 per second, e^-2 or about 0.135 of it is
    // left after one second, which makes 5.4 of the 40 degrees.
    EXPECT_NEAR(parent->Find("Tray")->EulerAngles().x, 40 * 0.135, 0.4);
    EXPECT_LT(glm::distance(parent->Find("Kite")->Position(), Vec3(19, 2, 14)), 0.001);

    WalkTo(*pilot, {14, 0, 12});
    // The player now stands at z 12 and the label at z 14, so a label that faces the player looks
    // along negative z.
    EXPECT_LT(parent->Find("Label")->Forward().z, -0.98);
}

} // namespace

// The kinds of step, and their options, that the shipped lists do not show.

#include "StepsTest.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerTrigger.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/trays/Tray.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/boxes/IngredientBox.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Serving.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"
#include "service/dining/PickupDesk.h"

using namespace Engine;
using namespace Playtest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Runs short made-up lists of steps in the real game. A `Pause` step holds the list still until
// `Complete` moves it on, which gives a test time to set the scene.
class ActionStepsTest : public StepsTest {
protected:
    static CookingStand& Stand() { return *First<CookingStand>(FurnitureType::CookingStand); }

    IngredientBox& Deliver(IngredientType type) {
        BoxSpawnManager::Instance()->SpawnIngredientBox(type, 1);
        pilot->Wait(0.5f);
        return *FindBox(type);
    }
    // Holds a direction for the given time, then lets go for 0.1 seconds, so two calls in a row
    // are two separate walks.
    void Walk(float seconds) {
        Input::SetKeyDirection({1, 0});
        pilot->Wait(seconds);
        Input::SetKeyDirection({});
        pilot->Wait(0.1f);
    }
};

TEST_F(ActionStepsTest, WalkingMustLastWithoutABreak) {
    StartAtQuests({Step("Walk", "MoveTutorial", R"("_detectingTime": 1)"), Pause("After")});
    Walk(0.7f);
    // Together the two walks last 1.4 seconds, more than the one second asked for, but the break
    // between them starts the count again.
    Walk(0.7f);
    EXPECT_EQ(Current(), "Walk");
    Walk(1.1f);
    EXPECT_EQ(Current(), "After");
}

TEST_F(ActionStepsTest, AButtonStepCountsClicksTakingsAndRealDockings) {
    StartAtQuests(
        {Step("Jump", "UIButtonTutorial", R"("_targetButtonRect": "/HUD/Buttons/JumpButton", "_targetPressCount": 3)"),
         Step("Take", "UIButtonTutorial", R"("_isIngredientBoxTake": true)"),
         Step("Dock", "UIButtonTutorial", R"("_isEnter": true, "_targetPressCount": 2)"),
         Step("Computer", "UsePCTutorial"), Pause("After")});
    IngredientBox& box = Deliver(IngredientType::Patty);
    // The step is checked before each press, so it must still stand after two of the three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Current(), "Jump");
        pilot->Press("JumpButton");
        pilot->Wait(1);
    }
    TakeBox(*pilot, box);
    // Calls the stand directly, without the player docking. If this counted, the docking below
    // would be the second and the step would already be over.
    Stand().Enter();
    Dock(*pilot, Stand());
    EXPECT_EQ(Current(), "Dock");
    Undock(*pilot);
    Dock(*pilot, Stand());

    // The player is still docked at the stand here, and pressing the button does not complete the
    // step. After undocking the same press does.
    pilot->Press("ComputerButton");
    pilot->Wait(0.5f);
    EXPECT_EQ(Current(), "Computer");
    Undock(*pilot);
    pilot->Press("ComputerButton");
    pilot->Wait(0.5f);
    EXPECT_EQ(Current(), "After");
    EXPECT_THAT(Arrows(), IsEmpty());
}

TEST_F(ActionStepsTest, PaymentsAndCallsAreCounted) {
    StartAtQuests({Step("Pay", "PaymentTutorial"), Step("Call", "UIButtonTutorial", R"("_callEnableOrder": true)"),
                   Pause("After")});
    StackBurger(*pilot, Stand(), FoodType::BBurger);
    OpenSign(*pilot);
    // The first payment leaves "Pay" standing, and the second brings on "Call". The burger stacked
    // beforehand is there for the ticket served afterwards.
    for (const char* step : {"Pay", "Call"}) {
        TakePayment(*pilot, 200);
        EXPECT_EQ(Current(), step);
    }
    pilot->Wait(1);
    ServeTicket(*pilot);
    pilot->WaitUntil([] { return Current() == "After"; }, 3, "the call");
}

TEST_F(ActionStepsTest, BoxesAreFoundByIngredientOrByType) {
    StartAtQuests({Pause("Before"), Step("Buns", "EnableIngredientBoxTutorial", R"("_ingredientType": "Bread")"),
                   Pause("Between"), Step("Any", "EnableObjectTutorial", R"("_boxType": "IngredientBox")"),
                   Step("Missing", "EnableObjectTutorial", R"("_foodType": "BBurger")")});
    // Both boxes are there before the first searching step begins. The patties come first, so a
    // step that ignored its ingredient and took the first box would point at the wrong one.
    IngredientBox& patties = Deliver(IngredientType::Patty);
    IngredientBox& buns = Deliver(IngredientType::Bread);
    Complete();
    EXPECT_THAT(Arrows(), ElementsAre(buns.Object()));
    Reach(*pilot, *buns.Object());
    pilot->Frame();
    Complete();
    // The buns' box has not been removed, yet the search by type gives one arrow, at the box
    // delivered first.
    EXPECT_THAT(Arrows(), ElementsAre(patties.Object()));
    Reach(*pilot, *patties.Object());
    pilot->Wait(1);
    // No such food exists, so the step has nothing to point at and must neither complete nor fail.
    EXPECT_EQ(Current(), "Missing");
    EXPECT_THAT(Arrows(), IsEmpty());
}

TEST_F(ActionStepsTest, StepsAtTheStandKeepTheirSuccessorsSetUp) {
    const std::string patty = R"("_ingredientType": "Patty", "_ingredientCategoryType": "Main")";
    StartAtQuests({Step("One", "IngredientContainerTutorial", patty), Step("Two", "IngredientContainerTutorial", patty),
                   Pause("Between"), Step("Place", "CookingPlaceTutorial"), Pause("After")});
    // Two equal steps in a row use the same container. Ending "One" must not undo what "Two" has
    // just set up, or the second patty could not be taken.
    for (const char* next : {"Two", "Between"}) {
        StackLayers(*pilot, Stand(), {IngredientType::Patty});
        pilot->Wait(0.5f);
        EXPECT_EQ(Current(), next);
    }
    Complete();
    EXPECT_THAT(Arrows(), ElementsAre(Stand().FoodPlaces().front()->Object()));
    // Has the containers on for the patty that completes the placing step.
    Stand().EnableContainers();
    StackLayers(*pilot, Stand(), {IngredientType::Patty});
    pilot->Wait(0.5f);
    EXPECT_EQ(Current(), "After");
}

TEST_F(ActionStepsTest, ATapMustBeginAndEndOnItsTarget) {
    StartAtQuests({Step("Tray", "ClickObjectTutorial", R"("_findTrayOnPickupDesk": true, "_layerMask": "Everything")"),
                   Pause("After")});
    PickupDesk& desk = *First<PickupDesk>(FurnitureType::PickupDesk);
    Dock(*pilot, desk);
    pilot->Frame();
    const Tray& tray = *desk.Trays().front();
    ASSERT_THAT(Arrows(), ElementsAre(tray.Object()));
    // While the step waits for the first tray, the last one cannot be touched.
    EXPECT_FALSE(desk.Trays().back()->TriggerCollider()->Enabled());

    const Vec2 point = pilot->PointOn(*tray.Object()).value();
    // The first drag begins on the tray and ends 250 away from it, the second does the reverse.
    // Neither may count as a click.
    pilot->Drag(point, point + Vec2(0, 250));
    pilot->Drag(point + Vec2(0, 250), point);
    EXPECT_EQ(Current(), "Tray");
    pilot->TapAt(point);
    EXPECT_EQ(Current(), "After");
}

TEST_F(ActionStepsTest, ThePlacingStepSurvivesRebindingAndStartsAgainWithoutItsBox) {
    StartAtQuests({R"({ "name": "Place", "active": false, "children": [ { "name": "Crate" } ],
                        "components": { "IngredientPlaceTutorial": { "_ingredientBox": "Crate", "_cookingStation": ".",
                                                                     "_placeButton": "/HUD/Buttons/AcceptButton" } } })",
                   Pause("After")});
    SceneObject& station = *Manager().CurrentStep()->Object();
    SceneObject& crate = *station.Child(0);
    // Binds an empty action to the button before pressing it, replacing what was bound. The step
    // must notice the press all the same.
    auto pressPlace = [&] {
        UIManager::EnableButton(true, UIManager::InGameUI()->AcceptButton(), [] {});
        pilot->Press("AcceptButton");
        return Current();
    };
    // Clicking the crate readies the step. With the crate gone for one frame it starts again, so
    // the press after the crate's return finds no click and changes nothing.
    crate.Get<PointerTrigger>()->OnPointerClick({});
    crate.SetParent(nullptr);
    pilot->Frame();
    crate.SetParent(&station);
    EXPECT_EQ(pressPlace(), "Place");

    crate.Get<PointerTrigger>()->OnPointerClick({});
    // The crate must be near the station: at 2.1 the press is ignored, at 1.9 it completes the
    // step. The click above still holds for both.
    crate.SetLocalPosition({2.1f, 0, 0});
    EXPECT_EQ(pressPlace(), "Place");
    crate.SetLocalPosition({1.9f, 0, 0});
    EXPECT_EQ(pressPlace(), "After");
}

} // namespace

// The shipped tutorial and quests, played by touches.

#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/TrashCan.h"
#include "player/guide/NavArrowManager.h"
#include "playtest/Monkey.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Guided.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Serving.h"
#include "playtest/skills/Shopping.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"
#include "service/day/StoreOpenCloseHandler.h"
#include "service/day/TimeFlowManager.h"
#include "shop/desk/PCDesk.h"
#include "support/GameTest.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialManager.h"

using namespace Engine;
using namespace Playtest;

namespace {

// Plays the shipped lists from start to end, mostly from an empty data folder, which is a new
// game. `PlayTutorial` with a step's name stops when that step is reached, and without one it
// plays to the end.
class PlaythroughTest : public GameTest {
protected:
    static CookingStand& Stand() { return *First<CookingStand>(FurnitureType::CookingStand); }
    static Grill& TheGrill() { return *First<Grill>(FurnitureType::Grill); }

    // Finishes whatever is left of the tutorial from any state and checks that it leaves nothing
    // behind: quests begun, time running, no arrows.
    void ExpectFinished() {
        PlayTutorial(*pilot);
        FreeHands(*pilot);
        EXPECT_TRUE(pilot->Shows("Objective #"));
        EXPECT_FALSE(TimeFlowManager::Instance()->IsTimePaused());
        EXPECT_THAT(NavArrowManager::Instance()->Targets(), testing::IsEmpty());
        // Steps switch off what the player should not touch yet. Each piece of furniture and the
        // open sign must be back on by the end.
        for (const InteractableObject* thing : Scene::FindAll<InteractableObject>())
            if (dynamic_cast<const Furniture*>(thing) || dynamic_cast<const StoreOpenCloseHandler*>(thing)) {
                EXPECT_TRUE(thing->TriggerCollider()->Enabled()) << thing->Object()->Path();
            }
    }
};

TEST_F(PlaythroughTest, ANewGameIsLedThroughEveryStepInOrder) {
    Restart();
    EXPECT_EQ(StockOf(Stand(), IngredientType::Patty), 6);
    EXPECT_FALSE(pilot->Shows("Tutorial #"));
    // The hints draw above everything, so they make way for the settings.
    EXPECT_TRUE(pilot->Shows("Welcome to your diner!"));
    pilot->Press("SettingButton");
    EXPECT_FALSE(pilot->Shows("Welcome to your diner!"));
    pilot->Press("Window/Close");
    EXPECT_TRUE(pilot->Shows("Welcome to your diner!"));
    // The first two steps carry no number. They pass with -1 and 0, so the third is "Tutorial #1".
    int number = -1;
    for (const SceneObject* step : Scene::Find("Tutorial/Steps")->Children()) {
        if (step->Name() == "Done") break;
        // One move may answer two short steps.
        if (CurrentLesson() == step->Name() && number > 0) {
            EXPECT_TRUE(pilot->Shows("Tutorial #" + std::to_string(number))) << step->Name();
        }
        // The clock stands still exactly as long as a lesson is on.
        EXPECT_EQ(TimeFlowManager::Instance()->IsTimePaused(), !CurrentLesson().empty());
        // A step may need more than one move, but if five do not finish it the test stops here.
        for (int tries = 0; tries < 5 && CurrentLesson() == step->Name(); ++tries) FollowLesson(*pilot);
        ASSERT_NE(CurrentLesson(), step->Name());
        ++number;
    }
    ExpectFinished();
    EXPECT_THAT(IngredientBoxes(), testing::IsEmpty());
}

TEST_F(PlaythroughTest, ItCanBeFinishedWithARestartAtEveryStep) {
    Restart();
    std::set<std::string> seen;
    for (int moves = 0; !CurrentLesson().empty(); ++moves) {
        ASSERT_LT(moves, 300) << CurrentLesson();
        // A lesson met for the first time is answered with a restart, and one seen before with a
        // move. If the restart falls back to an earlier lesson, that one is simply played again,
        // so the loop cannot restart forever. The limit of 300 counts both.
        if (!seen.insert(CurrentLesson()).second) {
            FollowLesson(*pilot);
            continue;
        }
        Restart();
        EXPECT_TRUE(TimeFlowManager::Instance()->IsTimePaused()) << CurrentLesson();
    }
    // Guards against passing with hardly any lessons met.
    EXPECT_GT(seen.size(), 20u);
    ExpectFinished();
    // Restarting around the step that brings the grill must not bring another.
    EXPECT_EQ(Standing<Grill>(FurnitureType::Grill).size(), 1u);
}

TEST_F(PlaythroughTest, ItCanBeFinishedAfterWrongMoves) {
    Restart();
    pilot->Press("ComputerButton");
    EXPECT_TRUE(pilot->Shows("Computer is disabled!!"));
    PlayTutorial(*pilot, "Patty");
    EXPECT_FALSE(pilot->CanPress(UIManager::InGameUI()->ResetButton()));
    Undock(*pilot);
    PlayTutorial(*pilot, "Second Burger");
    // Patty before bread is not how the burger begins, and the tutorial must recover from it.
    StackLayers(*pilot, Stand(), {IngredientType::Patty, IngredientType::Bread});

    PlayTutorial(*pilot, "Take Card");
    ServeTicket(*pilot);
    Undock(*pilot);

    PlayTutorial(*pilot, "Order Patties");
    // During this step the shop sells patties only. The bot reports the refused purchase as Stuck.
    EXPECT_THROW(AddToCart(*pilot, IngredientType::Bread, 1), Stuck);
    EXPECT_TRUE(pilot->Shows("Can not buy this ingredient now."));
    // Spends the money before the patties are ordered. The next call still has to get past the
    // order with less than 9 left.
    for (int i = 0; i < 3; ++i) UpgradePrice(*pilot, FoodType::BBurger);
    ASSERT_LT(Cash(), 9);

    PlayTutorial(*pilot, "Take Box");
    EXPECT_THAT(NavArrowManager::Instance()->Targets(), testing::ElementsAre(IngredientBoxes().at(0)->Object()));
    PlayTutorial(*pilot, "Find Grill");
    // The trash can is off here, so the box cannot be thrown away with the patties in it. Putting
    // it away is the wrong move tried instead.
    EXPECT_FALSE(TheStore().GetFirstStaffTrashCan()->TriggerCollider()->Enabled());
    PutBoxAway(*pilot);

    // Every patty is cooked, carried and lost.
    PlayTutorial(*pilot, "Take Patties");
    // Each round takes patties out of the grill and restarts with them in hand, so the counts fall
    // to zero and the tutorial has to go on without them.
    while (RawCount(TheGrill()) + CookedCount(TheGrill()) > 0) {
        StartCooking(*pilot, TheGrill());
        pilot->WaitUntil([] { return !IsCooking(TheGrill()); }, 30, "the grill");
        TakeCookedPatties(*pilot, TheGrill());
        Restart();
    }
    PlayTutorial(*pilot, "Recycle");
    // Leaves the box lying about where the step wants it recycled.
    DropBox(*pilot);
    ExpectFinished();
}

TEST_F(PlaythroughTest, TheBotSaysSoWhenTheTablesLackWhatItNeeds) {
    const std::string tables = Files::Join(DataFolder(), "CSV");
    Files::CreateFolder(tables);
    // The table has an empty row, a name ending in an incomplete escape, and no row for patties.
    // Reading it must not stop the game, and the bot must name the missing id.
    Files::Write(Files::Join(tables, "IngredientData.csv"), "id,name\n,\n1,Bun\\u12");
    Restart();
    EXPECT_THAT([this] { PlayTutorial(*pilot); }, testing::ThrowsMessage<Stuck>(testing::HasSubstr(fmt::format(
                                                      "no row {}", static_cast<int>(IngredientType::Patty)))));
}

TEST_F(PlaythroughTest, TheStandTakesEveryPattyThatCanBeCookedWhileTheTrashCansAreOff) {
    Restart();
    PlayTutorial(*pilot, "Unpack");
    IngredientBox& box = *FindBox(IngredientType::Patty);
    // Twelve patties in three batches. With the trash cans off there is no other way to be rid of
    // them, so the stand must take each batch whole, or the player would be left with full hands.
    for (int batch : {6, 5, 1}) {
        ASSERT_EQ(CurrentLesson(), "Unpack");
        ASSERT_EQ(Unpack(*pilot, box, TheGrill(), batch), batch);
        StartCooking(*pilot, TheGrill());
        pilot->WaitUntil([] { return !IsCooking(TheGrill()); }, 30, "the grill");
        ASSERT_EQ(TakeCookedPatties(*pilot, TheGrill()), batch);
        ASSERT_EQ(PlaceCarried(*pilot, Stand()), batch);
    }
    ExpectFinished();
}

TEST_F(PlaythroughTest, ItCanBeFinishedAmidRandomTouchesAndRestartsInMidMove) {
    Restart();
    std::set<std::string> seen;
    while (!CurrentLesson().empty()) {
        const std::string lesson = CurrentLesson();
        // Each lesson is disturbed once, when first met, and then has to be solved by the bot
        // within 30 chores. The current lesson is already counted in `seen`, so the third, sixth
        // and ninth get a restart in mid move and the others random touches.
        if (!seen.insert(lesson).second) {
            Bot bot(*pilot);
            for (int tries = 0; tries < 30 && CurrentLesson() == lesson; ++tries) bot.DoChore();
            ASSERT_NE(CurrentLesson(), lesson);
        } else if (seen.size() % 3 != 0) {
            Monkey(*pilot, seen.size()).Play(8);
        } else {
            Bot(*pilot).PlayFor(0.7f);
            Restart();
        }
    }
    ExpectFinished();
}

TEST_F(PlaythroughTest, EveryQuestCanBeDoneOnTheMoneyEarned) {
    // Must come before Restart, which hands the rate to the new pilot.
    framesPerSecond = 30;
    Restart();
    PlayQuests(*pilot);
    // The stored step ends on the last entry of the list, whose index is one less than the count.
    EXPECT_EQ(Settings::GetInt(TutorialManager::QuestStepKey), Scene::Find("Tutorial/Quests")->ChildCount() - 1);
    EXPECT_TRUE(pilot->Shows("Complete All Quests!!"));
}

TEST_F(PlaythroughTest, NoQuestIsCompletedByRestarting) {
    Restart();
    PlayTutorial(*pilot);
    const int quests = Scene::Find("Tutorial/Quests")->ChildCount();
    for (int quest = 0; quest < quests; ++quest) {
        // Jumps straight to the quest by its stored index, which counts from 0 while the screen
        // counts from 1. Loading a game must not itself meet a quest's goal, so the step has to be
        // still in progress.
        Settings::SetInt(TutorialManager::QuestStepKey, quest);
        Restart();
        EXPECT_TRUE(pilot->Shows("Objective #" + std::to_string(quest + 1)));
        EXPECT_TRUE(TutorialManager::Instance()->CurrentStep()->IsInProgress()) << quest;
    }
}

} // namespace

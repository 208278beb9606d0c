/*
 * Checks the order, numbering, storage and skipping of tutorial steps and quests by playing short
 * lists of them in a running game. A test usually authors its two lists, starts or restarts the
 * game so that they are loaded, then completes steps by hand or by logging purchases and raising
 * the level. It judges the outcome by the current step's name, the two stored indices and the text
 * on the screen. Restarts within a test keep the stored progress, so the expectations after one
 * depend on what was done before it.
 */
#include "StepsTest.h"
#include "core/game/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/InteractionLogger.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "objects/boxes/IngredientBox.h"
#include "playtest/skills/Stocking.h"
#include "service/day/TimeFlowManager.h"

using namespace Engine;

namespace {

class SequencerTest : public StepsTest {
protected:
    static bool IsCounterOn() {
        return Playtest::First<Furniture>(FurnitureType::Counter)->TriggerCollider()->Enabled();
    }
    // Gives a bare JSON field without braces, to be passed as the fields of Step or Pause. A
    // second field has to be joined with a comma, as the meddling text below does.
    static std::string SwitchCounter(const std::string& status, const std::string& timing = "Activated") {
        return R"("_activateFurnitureTypes": [ { "FurnitureType": "Counter", "DoActivate": ")" + status +
               R"(", "ActivateTiming": ")" + timing + R"(" } ])";
    }
    // The category and action here match what Buy logs, so a call of Buy with one of the listed
    // types counts towards such a step.
    static std::string Purchases(const std::string& name, const std::string& fields) {
        return Step(
            name, "IngredientCountingTutorial",
            R"("_tutorialType": "Counting", "_isTutorial": false, "_category": "Ingredient", "_action": "Buy", )" +
                fields);
    }
    // Logs one interaction per round and none for zero; times must not be negative, because the
    // loop ends only on reaching zero.
    static void Buy(IngredientType type, int times = 1) {
        while (times--)
            InteractionLogger::LogInteraction(InteractionCategory::Ingredient, InteractionAction::Buy, type);
    }
    static int SortingOrder() { return Scene::Find("HUD/Tutorial")->Get<Canvas>()->SortingOrder(); }
    // The signed result lets the size be compared with plain int expectations.
    static ptrdiff_t ScreenArrows() {
        return ObjectPoolManager::Instance()->Pools().at("UI Arrow")._activeObjects.size();
    }
};

TEST_F(SequencerTest, StepsAreNumberedStoredAndResumed) {
    Author({Pause("A"), Pause("B", SwitchCounter("Activate", "Compeleted")), Pause("C"),
            Pause("D", R"("_saveStep": false)"), Pause("E")},
           {Pause("Q1"), Pause("Q2")});
    Restart();
    // The quest index is not stored yet, hence the -1 that Stored uses as its default.
    EXPECT_EQ(Stored(), std::pair(0, -1));
    EXPECT_EQ(SortingOrder(), 32766);
    Complete();
    // B is current now, but its switch waits for its completion, so the counter is still off. The
    // first two steps also show no number: C, at index 2, is the first and becomes #1.
    EXPECT_FALSE(IsCounterOn() || pilot->Shows("Tutorial #"));
    Complete();
    EXPECT_TRUE(IsCounterOn() && pilot->Shows("Tutorial #1"));
    Complete();

    // D is current but has _saveStep false, so the stored index is still that of C and the game
    // resumes there.
    Restart();
    EXPECT_EQ(Current(), "C");
    EXPECT_FALSE(IsCounterOn());
    Complete();
    EXPECT_TRUE(Manager().IsProcessingTutorial());
    Complete();
    // E is the last step and no longer counts as processing, although it still has to be completed
    // and time stays paused until then.
    EXPECT_FALSE(Manager().IsProcessingTutorial());
    EXPECT_TRUE(TimeFlowManager::Instance()->IsTimePaused());
    Complete();
    // All five steps are done, which stores 5, one past the last index, and the quests begin at 0.
    EXPECT_EQ(Stored(), std::pair(5, 0));
    EXPECT_EQ(SortingOrder(), 9);
    EXPECT_FALSE(TimeFlowManager::Instance()->IsTimePaused());

    Complete();
    Complete();
    EXPECT_TRUE(pilot->Shows("Complete All Quests!!") && pilot->Shows("Objective #2"));
    // The finished quest panel stays for a while, so the wait has to outlast it before the text is
    // looked for again.
    pilot->Wait(3.1f);
    EXPECT_FALSE(pilot->Shows("Objective #2"));
    Restart();
    EXPECT_EQ(Current(), "Q2");
    // With both quests done the index is 2, one past the end, while the current step remains Q2.
    EXPECT_EQ(Manager().GetCurrentIndex(), 2);
}

TEST_F(SequencerTest, LosingOneOfTheTwoStoredStepsLeavesTheGamePlayable) {
    Author({Pause("A"), Pause("B")}, {Pause("Q1"), Pause("Q2")});
    Start(StoredGame().StarterFurniture().Erase("QuestStep"));
    EXPECT_EQ(Current(), "Q1");
    EXPECT_TRUE(IsCounterOn());
    EXPECT_FALSE(TimeFlowManager::Instance()->IsTimePaused());

    Start(StoredGame().Erase("TutorialStep"));
    // The second run starts from whatever the first one stored, so this also covers what was
    // written after the loss.
    Restart();
    EXPECT_EQ(Current(), "A");
}

TEST_F(SequencerTest, AStepThatCompletesAtOnceLeavesItsSuccessorAlone) {
    // Both steps that finish at once would switch off the counter and the jump button, so any
    // effect of theirs that came late would show in the checks on the successor.
    const std::string meddling = SwitchCounter("Deactivate") + R"(, "_deactivateButtons": "/HUD/Buttons/JumpButton")";
    Author({Pause("A"), Pause("B"), Step("Instant", "CompleteTutorial", meddling),
            Step("Met", "StoreLevelTutorial", meddling + R"(, "_requiredLevel": 1)"),
            Pause("Successor", SwitchCounter("Activate")), Pause("Last")},
           {Pause("Q")});
    Restart();
    Complete();
    Complete();
    // Completing B runs through Instant at 2 and Met at 3, which level 1 already satisfies, and
    // stops at Successor at 4. Its number is 4 - 1 = 3.
    EXPECT_EQ(Stored().first, 4);
    // Gives anything the finished steps might still do a few frames to happen.
    pilot->Wait(0.1f);
    EXPECT_TRUE(pilot->Shows("Successor") && pilot->Shows("Tutorial #3") && pilot->Shows("Already completed!!"));
    EXPECT_TRUE(IsCounterOn());
    EXPECT_TRUE(UIManager::InGameUI()->JumpButton()->Interactable());
}

TEST_F(SequencerTest, SkippingStopsTheStepAndDoesNothingAmongTheQuests) {
    Author({Purchases("Buying", R"("_types": ["Patty"], "_requiredCount": 1)"), Pause("Passed"), Pause("Last")},
           {Pause("Q1"), Pause("Q2")});
    Restart();
    EXPECT_TRUE(Manager().CheckBuyableIngredient(IngredientType::Patty));
    Manager().SkipTutorial();
    Manager().SkipTutorial();
    // Buying is no longer current. If it still listened, this patty would complete it and move the
    // game on from Last.
    Buy(IngredientType::Patty);
    EXPECT_EQ(Current(), "Last");
    EXPECT_FALSE(Manager().CheckBuyableIngredient(IngredientType::Patty));
    EXPECT_FALSE(Scene::Find("Tutorial/Steps/Buying")->IsActive());

    Complete();
    Manager().SkipTutorial();
    EXPECT_EQ(Current(), "Q1");
}

TEST_F(SequencerTest, TheSceneMaySkipTheTutorialAndAddStarterBoxes) {
    WriteResource("templates/scene/tutorial.json", R"({ "name": "Tutorial",
        "components": { "TutorialManager": { "_tutorials": "Steps/*", "_quests": "Quests/*", "_skipTutorial": true,
                        "_ingredientBoxType": ["Bread", "Patty"], "_starterIngredientBoxPoint": [16, 0, 20] } },
        "children": [ { "name": "Steps", "template": "tutorial/steps" }, { "name": "Quests", "template": "tutorial/quests" } ] })");
    Restart();
    // The second restart shows that the boxes are added once: another round would make four of
    // them.
    Restart();
    EXPECT_TRUE(pilot->Shows("Objective #1"));
    EXPECT_EQ(Playtest::IngredientBoxes().size(), 2u);
}

TEST_F(SequencerTest, CountsStartAtTheQuestAndOutliveARestart) {
    StartAtQuests(
        {Pause("Before"), Purchases("Both", R"("_types": ["Patty", "Bread"], "_requiredCount": 3)"), Pause("After")});
    // Bought while Before is current, so none of these 57 may count for the next quest.
    Buy(IngredientType::Patty, 57);
    Complete();
    Buy(IngredientType::Patty, 2);
    Buy(IngredientType::Bread, 1);
    EXPECT_TRUE(pilot->Shows("Both\nBuy Patty: (2/3)\nBuy Bread: (1/3)"));

    Restart();
    // Two were counted before the restart, and 2 + 4 = 6 is shown capped as 3/3. Bread is still at
    // 1, so the quest goes on.
    Buy(IngredientType::Patty, 4);
    EXPECT_TRUE(pilot->Shows("Buy Patty: (3/3)\nBuy Bread: (1/3)") && pilot->Shows("Objective #2"));
    Restart();
    Buy(IngredientType::Patty);
    EXPECT_TRUE(pilot->Shows("Buy Patty: (3/3)"));
    Buy(IngredientType::Bread, 5);
    EXPECT_EQ(Current(), "After");
    // Both counters must be back at 0. A missing one would read as -1 and make the sum negative.
    EXPECT_EQ(Settings::GetInt("Tutorial_Action_0", -1) + Settings::GetInt("Tutorial_Action_1", -1), 0);
}

TEST_F(SequencerTest, AQuestThatWasAlreadyMetHearsNothingMore) {
    StartAtQuests({Pause("Before"),
                   Purchases("Met", R"("_types": ["Patty"], "_requiredCount": 2, "_useCumulativeCounts": true)"),
                   Step("Level", "StoreLevelTutorial", R"("_tutorialType": "Counting", "_requiredLevel": 3)"),
                   Pause("After"), Pause("Never")});
    // Met uses cumulative counts, so these two patties satisfy it as soon as Before is completed,
    // and Level becomes current.
    Buy(IngredientType::Patty, 2);
    Complete();
    Buy(IngredientType::Patty);
    GameManager::Instance()->SetLevel(1);
    EXPECT_TRUE(pilot->Shows("Level\nLevel up store : (2/3)"));
    GameManager::Instance()->SetLevel(1);
    // Each call raises the level by one, so the second reaches 3 and ends the quest. This third
    // one would push the game on to Never if Level still listened.
    GameManager::Instance()->SetLevel(1);
    EXPECT_EQ(Current(), "After");
}

TEST_F(SequencerTest, AFoodQuestPointsAtTheEntriesThatTheLevelAllows) {
    const std::string buying = R"("_category": "Recipe", "_action": "Buy", "_requiredCount": 1, "_types": )";
    StartAtQuests({Step("Two", "FoodCountingTutorial", buying + R"(["CheeseBurger", "Coke"])"),
                   Step("One", "FoodCountingTutorial", buying + R"(["Coke"])"), Pause("After")});
    // Each round checks before it raises the level: no arrow at level 1, one at 2 and two at 3.
    for (int arrows : {0, 1, 2}) {
        EXPECT_EQ(ScreenArrows(), arrows);
        GameManager::Instance()->SetLevel(1);
    }
    Complete();
    EXPECT_EQ(ScreenArrows(), 1);
    Complete();
    // A further level must not bring back arrows for a quest that is over.
    GameManager::Instance()->SetLevel(1);
    EXPECT_EQ(ScreenArrows(), 0);
}

} // namespace

/*
 * Tests the developer panel from the outside: each button is pressed as a player would, and the
 * result is read from the screen, the scene or the stored settings. A run has the panel only if
 * `options.dev` was set before the game started, which OpenPanel sees to. Wiping the save parts
 * the running game from its records, so those tests drop the pilot themselves instead of letting
 * Quit check the invariants.
 */
#include "engine/storage/Settings.h"
#include "kitchen/food/Food.h"
#include "objects/boxes/IngredientBox.h"
#include "player/Player.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Stocking.h"
#include "service/day/TimeFlowManager.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"

using namespace Engine;
using namespace Playtest;

namespace {

class DeveloperPanelTest : public GameTest {
protected:
    // Restarts on the same data folder, so what Start stored is kept. The panel opens on the third
    // press of its button.
    void OpenPanel() {
        options.dev = true;
        Restart();
        EXPECT_FALSE(pilot->CanPress("Skip tutorial"));
        for (int i = 0; i < 3; ++i) pilot->Press("CheatButton");
    }
    /// How many pieces of each type stand, and how many ingredient boxes lie about.
    static std::pair<std::map<FurnitureType, int>, size_t> Furnishing() {
        std::map<FurnitureType, int> pieces;
        // Types with no pieces are left out, so that two games compare equal whether or not the
        // dictionary has an empty entry.
        for (const auto& [type, dictionary] : TheStore().FurnitureTypeDict)
            if (dictionary.Count() > 0) pieces[type] = dictionary.Count();
        return {pieces, IngredientBoxes().size()};
    }
    void Choose(const std::string& row, const std::string& option) {
        pilot->Press(row + "/Choice");
        // An option may lie outside the visible part of the list, where a touch could not reach
        // it.
        pilot->ScrollTo(*Scene::Find("Developer/Panel/" + row + "/Choice/List/Panel/Scroll/Content/" + option));
        pilot->Press("Content/" + option);
    }
};

TEST_F(DeveloperPanelTest, OnlyADeveloperRunHasItAndItsButtonsWork) {
    Restart();
    EXPECT_FALSE(pilot->CanPress("CheatButton"));
    OpenPanel();
    for (const char* button : {"Money", "Energy", "Level", "Exp", "Skip"})
        pilot->Press("Actions/" + std::string(button));
    for (const char* text : {"$1000.00", "100", "Store Level 2", "Objective #1"})
        EXPECT_TRUE(pilot->Shows(text)) << text;
    EXPECT_EQ(Player::Current()->GetExp(), 10);

    pilot->Press("Actions/Wipe");
    EXPECT_TRUE(pilot->Shows("$1000.00"));
    // The running game no longer matches what is stored, as it should not.
    EXPECT_THAT(pilot->Check(), testing::Not(testing::IsEmpty()));
    // With the pilot gone, the Quit inside Restart has nothing to check.
    pilot.reset();
    Restart();
    EXPECT_TRUE(pilot->Shows("$0.00"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::GetInt("TutorialStep", -1), 0);
}

TEST_F(DeveloperPanelTest, AfterDeleteSaveTheGameGoesOnButTheNextStartIsANewOne) {
    Restart();
    const auto newGame = Furnishing();
    // Day index 3 shows as "Day 04", and 600 minutes is 10:00. A clock at 09:00, which is 540
    // minutes, would therefore give away a new game.
    Start(StoredGame().AllFurniture().Money(50).Day(3, 600));
    OpenPanel();
    pilot->Press("Actions/Wipe");
    pilot->Press("Actions/Money");
    EXPECT_TRUE(pilot->Shows("$1050.00")) << "the running game keeps its state";
    pilot->Press("CheatButton");
    Bot(*pilot).PlayFor(60);
    EXPECT_TRUE(pilot->Shows("Day 04"));
    EXPECT_FALSE(pilot->Shows("09:00"));

    // Without the invariants: the records no longer follow the running game.
    pilot.reset();
    Restart();
    for (const char* text : {"Day 01", "09:00", "$0.00"}) EXPECT_TRUE(pilot->Shows(text)) << text;
    EXPECT_EQ(Furnishing(), newGame);
    EXPECT_EQ(TutorialManager::Instance()->GetCurrentIndex(), 0);
    EXPECT_TRUE(TimeFlowManager::Instance()->IsTimePaused());
}

TEST_F(DeveloperPanelTest, ItSpawnsWhatIsChosen) {
    OpenPanel();
    pilot->Press("Ingredient/Spawn");
    // The press above spawned the patties that the list starts on. "Pickle" adds a second box, and
    // "None" adds nothing.
    for (const char* option : {"Pickle", "None"}) {
        Choose("Ingredient", option);
        pilot->Press("Ingredient/Spawn");
    }
    EXPECT_THAT(IngredientBoxes(),
                testing::ElementsAre(FindBox(IngredientType::Patty), FindBox(IngredientType::Pickle)));
    pilot->Press("Furniture/Spawn");
    EXPECT_EQ(TheStore().BoxTypeDict[BoxType::FurnitureBox].Count(), 1);

    const size_t foods = Scene::FindAll<Food>().size();
    pilot->Press("Food/Spawn");
    // "Total" is the count at the end of the enum and not a food, so only the first press adds
    // one.
    Choose("Food", "Total");
    pilot->Press("Food/Spawn");
    EXPECT_EQ(Scene::FindAll<Food>().size(), foods + 1);
}

TEST_F(DeveloperPanelTest, AuthoringAidsActWhenTheirBoxIsTicked) {
    Start(StoredGame().Money(5));
    // The grid makes two children, and the second is named by its number counted from 1. The
    // spawner without `isClear` must leave the settings alone.
    const SceneObject* row = Spawn(R"({ "grid": { "count": [2, 1, 1] },
        "components": { "RenameChildren": { "_baseName": "Seat", "_change": true }, "TestSpawner": {} } })");
    EXPECT_EQ(row->Child(1)->Name(), "Seat (2)");
    EXPECT_THAT(Settings::Keys(), testing::Not(testing::IsEmpty()));
    Spawn(R"({ "components": { "TestSpawner": { "isClear": true } } })");
    EXPECT_THAT(Settings::Keys(), testing::IsEmpty());
}

} // namespace

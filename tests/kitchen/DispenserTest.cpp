/*
 * Follows cups into the drink dispenser and drinks out of it, through the station's buttons. Each
 * test starts from saved counts, pours through the pilot and compares two numbers: the cups in the
 * station and the drinks in the store's registry. A cup is spent when a pour begins, while the
 * drink counts only when the pour is over, so waits of one pour time separate the checks. Some
 * tests first rewrite a template or a data table and then start the game again, so that the
 * station is built from the changed text.
 */
#include "CookersTest.h"
#include "engine/assets/Resources.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/food/Drink.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "player/hands/PlayerTakeHandler.h"

using namespace Playtest;
using namespace testing;

class DispenserTest : public CookersTest<DrinkDispenser> {
protected:
    static constexpr float PourTime = 3.1f;

    void StartWith(std::vector<int> cups, int drinks) {
        // The drinks are the seventh of the eight food counts, which is the place of Coke.
        Start(StoredGame()
                  .Furniture(FurnitureType::DrinkDispenser, {.sub = cups, .foods = {0, 0, 0, 0, 0, 0, drinks, 0}})
                  .StarterFurniture());
    }
    /// Changes a text in the template of the taps.
    void AlterTaps(const std::string& from, const std::string& to) {
        Start(StoredGame());
        const std::string file = "templates/kitchen/dispenser-tap.json";
        std::string text = Engine::Resources::Bytes(file);
        // Only the first match is replaced, so just one tap changes. If the text is not found,
        // `replace` throws, and a reworded template cannot pass unnoticed.
        WriteResource(file, text.replace(text.find(from), from.size(), to));
    }
    static DrinkDispenserButton* Button(int index) { return TheStation().Buttons().at(index); }
    /// Cups, and drinks that a ticket can find.
    static std::pair<int, int> Stock() { return {TheStation().CupCount(), TheStore().FoodAmountDict[FoodType::Coke]}; }
};

TEST_F(DispenserTest, FromABoxOfCupsToDrinksAndThroughARestartInMidPour) {
    Start(StoredGame()
              .Furniture(FurnitureType::DrinkDispenser)
              .StarterFurniture()
              .IngredientBox(IngredientType::CokeCup, 8, kitchenFloor));
    EXPECT_EQ(Refill(*pilot, TheStation()), 8);
    PourDrinks(*pilot, TheStation(), 1);
    // The cup is gone at once, 8 - 1 = 7, but no ticket can find the drink before the pour has
    // ended.
    EXPECT_THAT(Stock(), Pair(7, 0));
    pilot->Wait(PourTime);
    EXPECT_THAT(Stock(), Pair(7, 1));

    // The first tap holds its drink, so two are left to pour. The restart interrupts them, yet
    // their cups are paid for: 7 - 2 cups, and 1 + 2 drinks come back finished.
    EXPECT_EQ(PourDrinks(*pilot, TheStation()), 2);
    Restart();
    EXPECT_THAT(Stock(), Pair(5, 3));
}

TEST_F(DispenserTest, EveryRefusalSaysWhyAndChangesNothing) {
    StartWith({0, 2}, 1);
    Dock(*pilot, TheStation());
    ExpectAnswer(Button(0), "Coke is Full!!");
    pilot->Tap(*Button(1)->Object());
    ExpectAnswer(Button(1), "Dispensing!!");
    pilot->Tap(*Button(2)->Object());
    pilot->Wait(PourTime);
    // This tap holds a drink by now as well, but the two cups are used up, and the lack of cups is
    // reported before the full shelf.
    ExpectAnswer(Button(2), "Not enough Drink Cup!!");
    EXPECT_THAT(Stock(), Pair(0, 3));
}

TEST_F(DispenserTest, ATapWithoutADrinkPoursNothing) {
    AlterTaps(R"("_type": "Coke")", R"("_type": "None")");
    StartWith({2, 0}, 1);
    Dock(*pilot, TheStation());
    ExpectAnswer(Button(0), "Comming soon...");
    // The one saved drink is not rebuilt for a tap that has none to offer, and both cups stay.
    EXPECT_THAT(Stock(), Pair(2, 0));
}

TEST_F(DispenserTest, ServingAnEarlierDrinkDoesNotEndAPour) {
    // With room for two on the first tap, a pour can run beside a drink that already stands there.
    AlterTaps(R"("_maxCapacity": 1)", R"("_maxCapacity": 2)");
    StartWith({3, 0}, 1);
    PourDrinks(*pilot, TheStation(), 1);

    auto* earlier = static_cast<Drink*>(Button(0)->Shelf()->Foods().front().Get());
    // The drink is served by hand here, and it leaves the shelf before it is released so that the
    // shelf keeps no hold on a pooled object. The button must go on pouring: 3 - 1 cups, and 1 - 1
    // + 1 drinks.
    Button(0)->Shelf()->RemoveFood(earlier);
    earlier->ResetButtonStatus();
    earlier->Release();
    --TheStore().FoodAmountDict[FoodType::Coke];
    ExpectAnswer(Button(0), "Dispensing!!");
    pilot->Wait(PourTime);
    EXPECT_TRUE(Button(0)->CanPour());
    EXPECT_THAT(Stock(), Pair(2, 1));
}

TEST_F(DispenserTest, ACupPutInByHandCountsAndTurnsTheButtonsGreen) {
    StartWith({0, 0}, 0);
    Player::Current()->PlayerTakeHandler()->TakeObject(
        Ingredient::FromPool(IngredientCategoryType::Sub, IngredientType::CokeCup), false);
    EXPECT_EQ(PlaceCarried(*pilot, TheStation()), 1);
    EXPECT_THAT(Stock(), Pair(1, 0));
    EXPECT_TRUE(Button(0)->Button().ShowsReady());
}

TEST_F(DispenserTest, ADrinkIsStillPouredWhenItsRowNamesNoPool) {
    Start(StoredGame());
    std::string recipes = Engine::Resources::Bytes("CSV/RecipeData.csv");
    // Both texts are six characters long, so the rest of the table keeps its place. The drink from
    // the save and the poured one must both still appear.
    WriteResource("CSV/RecipeData.csv", recipes.replace(recipes.find(",Coke,"), 6, ",Cola,"));
    StartWith({1, 0}, 1);
    PourDrinks(*pilot, TheStation(), 1);
    pilot->Wait(PourTime);
    EXPECT_THAT(Stock(), Pair(0, 2));
}

TEST_F(DispenserTest, DamagedCountsAreMadeToAgreeWithWhatIsRebuilt) {
    // Cups are cut from 99 to 6 and drinks from 99 to 3, one for each tap. Counts of other foods
    // become 0, and the ninth is dropped.
    Start(StoredGame().Furniture(FurnitureType::DrinkDispenser, {.sub = {99}, .foods = {4, 4, 0, 0, 0, 0, 99, 4, 4}}));
    EXPECT_THAT(Stock(), Pair(6, 3));
    EXPECT_THAT(TheStation().FoodCounts(), ElementsAre(0, 0, 0, 0, 0, 0, 3, 0));
}

/*
 * Follows potatoes through the fryer: raw in a basket, cooked, loose on the warmer's pile, and
 * finally packed for the tickets. Most tests compare these three stages as one tuple, so a potato
 * that is lost or doubled between them shows at once. Cooked fries move to the pile by themselves
 * as long as it has room, and the waits after the cooking time leave them time to fly there. The
 * warmer is a separate object, and the last test checks that it still travels with its fryer.
 */
#include "CookersTest.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/fryer/FryerContainer.h"
#include "kitchen/fryer/FryerInteract.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "kitchen/ingredients/IngredientStorage.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Walking.h"

using namespace Playtest;
using namespace testing;

class FryerTest : public CookersTest<PotatoFryer> {
protected:
    void StartWith(std::vector<int> potatoes, int loose, int packed) {
        // The three lists are the raw potatoes per basket, the loose fries on the pile, and the
        // foods, of which the eighth is the packed fries.
        Start(StoredGame()
                  .Furniture(FurnitureType::PotatoFryer, {potatoes, {loose}, {0, 0, 0, 0, 0, 0, 0, packed}})
                  .StarterFurniture());
    }
    static FryerContainer& Basket(int index) { return *TheStation().FryerContainers().at(index); }
    static PotatoWarmer& Warmer() { return *TheStation().Warmer(); }
    /// In the baskets, on the pile, and packed for the tickets.
    static std::tuple<int, int, int> Stock() {
        // Raw and cooked pieces are added up, so this number changes only when something enters or
        // leaves a basket and not when it is done cooking.
        return {RawCount(TheStation()) + CookedCount(TheStation()), Warmer().GetPotatoAmount(),
                TheStore().FoodAmountDict[FoodType::FrenchFries]};
    }
    static void ExpectFriesInTheBin() {
        for (const Ingredient* fry : Warmer().Pile()->Ingredients())
            for (const IngredientPiece* piece : fry->Pieces())
                EXPECT_THAT(piece->Object()->Position(), IsNear(Warmer().Pile()->Object()->Position(), 0.42f));
    }
};

TEST_F(FryerTest, FromABoxOfPotatoesToPackedFriesAndThroughARestart) {
    Start(StoredGame()
              .Furniture(FurnitureType::PotatoFryer)
              .StarterFurniture()
              .IngredientBox(IngredientType::Fried, 12, kitchenFloor));
    // Two baskets of four take eight of the twelve potatoes.
    EXPECT_EQ(Refill(*pilot, TheStation()), 8);
    EXPECT_EQ(StartCooking(*pilot, TheStation()), 2);
    pilot->Wait(CookingTime + 2);
    EXPECT_EQ(Stock(), std::tuple(0, 8, 0));
    // An emptied basket must be back to the raw category, or it could not be filled again.
    EXPECT_EQ(Basket(0).CategoryType(), IngredientCategoryType::Sub);
    ExpectFriesInTheBin();

    PackFries(*pilot, TheStation(), 3);
    Refill(*pilot, TheStation(), 2);
    StartCooking(*pilot, TheStation());
    for (int start = 0; start < 2; ++start) {
        Restart();
        pilot->Wait(2);
        // Three of the eight fries are packed, which leaves five, and two new potatoes were
        // cooking when the game stopped. The second restart shows that loading does not change
        // what the first one restored.
        EXPECT_EQ(Stock(), std::tuple(2, 5, 3));
        ExpectFriesInTheBin();
    }
}

TEST_F(FryerTest, EveryRefusalSaysWhyAndChangesNothing) {
    // The packed storage is full from the start and the pile is empty. The empty pile is reported
    // first; only when a fry lies on it does the button name the full storage.
    StartWith({1, 0}, 0, 8);
    Dock(*pilot, Warmer());
    ExpectAnswer(UIManager::InGameUI()->PackageButton(), "There is no fried!!");
    Dock(*pilot, TheStation());
    ExpectAnswer(Basket(1).Timer(), "Fryer 2 is empty!!");
    ExpectAnswer(Basket(0).Timer(), "Fryer 1 has just started cooking!!");
    ExpectAnswer(Basket(0).Timer(), "Fryer 1 is already Cooking!!");

    pilot->Wait(CookingTime);
    Dock(*pilot, Warmer());
    ExpectAnswer(UIManager::InGameUI()->PackageButton(), "Fried Storage is Full!!");
    EXPECT_EQ(Stock(), std::tuple(0, 1, 8));
}

TEST_F(FryerTest, FriesThatThePileRefusesWaitInTheirBasket) {
    StartWith({4, 0}, 11, 0);
    StartCooking(*pilot, TheStation());
    // The pile holds twelve and has eleven, so one of the four fries fits and three stay in the
    // basket.
    pilot->Wait(CookingTime + 0.5f);
    EXPECT_TRUE(pilot->Shows("Storage is Full!!"));
    EXPECT_EQ(Stock(), std::tuple(3, 12, 0));
    ExpectAnswer(Basket(0).Timer(), "Take every cooked fries first!!");

    TheStation().Get<FryerInteract>()->TakeCookedFriesFromFryer();
    EXPECT_EQ(Carried(), 1);
    Undock(*pilot);
    // There are fifteen fries in all. The pile is full, so the carried one goes back to the
    // basket; packing one then frees a place that the basket fills at once: 2 + 12 + 1.
    EXPECT_EQ(PlaceCarried(*pilot, TheStation()), 1);
    PackFries(*pilot, TheStation(), 1);
    EXPECT_EQ(Stock(), std::tuple(2, 12, 1));
    // Three more are packed and the last two follow from the basket: 12 - 3 + 2 = 11 on the pile.
    PackFries(*pilot, TheStation(), 3);
    pilot->Wait(2);
    EXPECT_EQ(Stock(), std::tuple(0, 11, 4));
    EXPECT_EQ(Basket(0).CategoryType(), IngredientCategoryType::Sub);
    ExpectFriesInTheBin();
}

TEST_F(FryerTest, DamagedCountsAreMadeToAgreeWithWhatIsRebuilt) {
    // The first basket is cut to 4, the pile to 12 and the packed fries to 8; counts of other
    // foods are ignored. In the second save, negative and missing counts all become 0.
    Start(StoredGame().Furniture(FurnitureType::PotatoFryer, {{9}, {99, 3}, {0, 5, 0, 0, 0, 0, 2, 99}}));
    EXPECT_EQ(Stock(), std::tuple(4, 12, 8));
    pilot->Wait(3);
    ExpectFriesInTheBin();
    Start(StoredGame().Furniture(FurnitureType::PotatoFryer, {{-1, -1}, {}, {0, 1}}));
    EXPECT_EQ(Stock(), std::tuple(0, 0, 0));
}

TEST_F(FryerTest, TheWarmerAndItsFriesTravelWithTheFryer) {
    StartWith({0, 0}, 6, 2);
    pilot->Wait(1);
    const Vec3 home = Warmer().Object()->Position();
    // Standing in the kitchen, the warmer is no child of the fryer, so moving the fryer's object
    // alone would leave it behind.
    EXPECT_EQ(Warmer().Object()->Parent(), nullptr);

    PickUpPiece(*pilot, TheStation());
    WalkTo(*pilot, kitchenFloor, kitchenFloor + Vec3(-3, 0, 0));
    EXPECT_GT(glm::distance(Warmer().Object()->Position(), home), 1);
    ExpectFriesInTheBin();
    PlaceCarriedPiece(*pilot);
    pilot->Wait(1);
    EXPECT_EQ(Warmer().Object()->Parent(), nullptr);
    EXPECT_EQ(Warmer().FurnitureArea(), TheStation().FurnitureArea());
    // The fryer is put back where it stood, so the warmer must return to its old spot, with its
    // fries still in the bin.
    EXPECT_THAT(Warmer().Object()->Position(), IsNear(home, 0.01f));
    ExpectFriesInTheBin();
}

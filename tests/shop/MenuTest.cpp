/*
 * Checks how recipes are bought and priced on the computer's cards, in the price window and on the
 * menu board in the store. A purchase or a price change made in one of these places is read back
 * in others, in the money and in the interaction counts. The sums follow from the recipe table in
 * ShopTest, where a dish's price and the cost of its next upgrade both rise by a fixed step with
 * each level.
 */
#include "core/game/GameManager.h"
#include "core/store/StoreManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "kitchen/food/FoodManager.h"
#include "player/interaction/InteractableSprite.h"
#include "playtest/skills/Walking.h"
#include "shop/ShopTest.h"
#include "shop/board/MenuBoardGroup.h"

namespace {

class MenuTest : public ShopTest {
protected:
    static InteractableSprite& BoardButton(FoodType food) {
        return *StoreManager::Instance()->Store()->MenuBoard()->GetInteractableSprite(food);
    }
    // Two steps up from the button is the whole entry, which holds both Front and Back.
    static SceneObject& Entry(FoodType food) { return *BoardButton(food).Object()->Find("../.."); }
    // Compares the two faces on each call, so a test that reads the board also checks its back.
    static std::string BoardSays(FoodType food) {
        const std::string front = Text(Entry(food), "Front/Canvas/Tag/Label");
        EXPECT_EQ(Text(Entry(food), "Back/Canvas/Tag/Label"), front);
        return front;
    }
    bool IsOnSale(IngredientType type) {
        SceneObject& button = *ShowIngredient(*pilot, type).Find("On Sale/Add To Cart");
        return pilot->CanPress(button.Get<Engine::Control>());
    }
};

TEST_F(MenuTest, ARecipeNeedsItsLevelAndItsPriceThenOpensItsIngredientsAndShowsOnTheBoard) {
    constexpr FoodType CHEESE = FoodType::CheeseBurger;
    Start(StoredGame().Money(29).Level(1));
    // The table asks for level 2 and the texts say 3: the level is shown one higher than it is
    // stored.
    EXPECT_EQ(BoardSays(CHEESE), "Required Store Level : 3");
    EXPECT_FALSE(IsOnSale(IngredientType::Cheese));
    SceneObject& card = ShowRecipe(*pilot, CHEESE);
    EXPECT_EQ(Text(card, "Locked/Text/Conditions/Level"), "<#FF0000>Required Store Level : 3");
    Press(card, "Locked/Purchase");
    EXPECT_TRUE(Toasts("Does not meet the requirements"));

    // SetLevel and SetMoney add to what is there. Here 1 + 1 reaches the table's level 2, and
    // further down 29 + 2 pays the price of 30 and leaves 1.
    GameManager::Instance()->SetLevel(1);
    EXPECT_EQ(BoardSays(CHEESE), "Purchase");
    EXPECT_EQ(Text(card, "Locked/Text/Conditions/Level"), "<#00FF00>Required Store Level : 3");
    Press(card, "Locked/Purchase");
    EXPECT_TRUE(Toasts("Not enough Money"));
    EXPECT_EQ(Money(), 29);
    EXPECT_FALSE(FoodManager::Instance()->IsPurchased(CHEESE));

    GameManager::Instance()->SetMoney(2);
    BuyRecipe(*pilot, CHEESE);
    // The second pass repeats the checks after a restart. Only the purchase count differs, because
    // a start with the bought recipe logs it once more.
    for (int run = 1; run <= 2; ++run, Restart()) {
        EXPECT_EQ(Money(), 1);
        EXPECT_EQ(Spending(), 30);
        EXPECT_TRUE(FoodManager::Instance()->IsPurchased(CHEESE));
        EXPECT_TRUE(IsOnSale(IngredientType::Cheese));
        EXPECT_EQ(BoardSays(CHEESE), "Price : $3.5");
        EXPECT_EQ(Count(InteractionCategory::Recipe, InteractionAction::Buy, CHEESE), run) << "again at each start";
    }
}

TEST_F(MenuTest, ARecipePricedInEnergyIsPaidInWholeEnergyAlsoFromTheBoard) {
    Start(StoredGame().Money(50).Set("PlayerDataType_Energy", std::string("2")));
    SceneObject& window = OpenPriceWindow(*pilot, FoodType::PattyBurger);
    EXPECT_EQ(Text(window, "Locked/Text/Ingredients"), "Open Ingredients\nOnion/Pickle");
    Press(window, "Locked/Purchase");
    EXPECT_TRUE(Toasts("Not enough Energy"));

    // Adds 2 to the 2 in store. The price of 2.5 is taken as 3 whole units, so 1 is left, and the
    // money stays untouched.
    GameManager::Instance()->SetEnergy(2);
    Press(window, "Locked/Purchase");
    EXPECT_EQ(Player::Current()->GetCurrency(CurrencyType::Energy), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_TRUE(pilot->CanPress("Owned/Pricing/Raise"));
}

TEST_F(MenuTest, UpgradesCostMoreEachTimeAndEndAtTheMaximum) {
    Start(StoredGame().Money(100));
    SceneObject& card = ShowRecipe(*pilot, FoodType::BBurger);
    UpgradePrice(*pilot, FoodType::BBurger);
    UpgradePrice(*pilot, FoodType::BBurger);
    // The first two upgrades cost 10 and 15, and each adds 0.5 to the basic price of 2.
    EXPECT_EQ(Money(), 75);
    EXPECT_EQ(Text(card, "Owned/Text/Sale Price"), "Price : $3.00");
    EXPECT_EQ(Text(card, "Owned/Text/Profit"), "Profit : $1.00");

    UpgradePrice(*pilot, FoodType::BBurger);
    UpgradePrice(*pilot, FoodType::BBurger);
    EXPECT_EQ(Text(card, "Owned/Purchase/Label"), "Max");
    EXPECT_EQ(Text(card, "Owned/Text/Profit"), "");
    EXPECT_FALSE(pilot->CanPress("RecipeData_1/Owned/Purchase"));
    // 10 + 15 + 20 + 25 for the four levels the table allows.
    EXPECT_EQ(Spending(), 70);
    EXPECT_EQ(FoodManager::Instance()->GetPrice(FoodType::BBurger), 4);

    // The cost of an upgrade follows the current level, not the number already bought: back at
    // level 0 the next one costs 10 again.
    SetPriceLevel(*pilot, FoodType::BBurger, 0);
    EXPECT_EQ(Text(card, "Owned/Text/Sale Price"), "Price : $4.00") << "until the card's next refresh";
    Player::Current()->SetCurrency(CurrencyType::Money, 10);
    UpgradePrice(*pilot, FoodType::BBurger);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Text(card, "Owned/Text/Sale Price"), "Price : $2.50");
}

TEST_F(MenuTest, TheBoardsWindowSetsThePriceForFreeAndStartsFromTheSavedLevel) {
    // Saved levels outside the range count as the nearest bound. -3 becomes 0 and gives Coke its
    // basic price of 1; 99 becomes 2 and gives the fries 2 + 2 * 1 = 4.
    Start(StoredGame().Set("food_level_key_6", -3).Set("food_level_key_7", 99));
    EXPECT_EQ(ComputerManager::GetFoodPrice(FoodType::Coke), 1);
    EXPECT_EQ(ComputerManager::GetFoodPrice(FoodType::FrenchFries), 4);
    SetPriceLevel(*pilot, FoodType::BBurger, 3);
    EXPECT_EQ(BoardSays(FoodType::BBurger), "Price : $3.5");
    EXPECT_EQ(Count(InteractionCategory::Food, InteractionAction::SetPrice), 1);

    Restart();
    SceneObject& window = OpenPriceWindow(*pilot, FoodType::BBurger);
    const auto& slider = *window.GetInChildren<Engine::Slider>();
    EXPECT_EQ(slider.Value(), 3);
    // The second Raise meets the maximum of 4 and leaves the level there.
    for (const auto& [button, level] : {std::pair{"Raise", 4}, {"Raise", 4}, {"Lower", 3}}) {
        Press(window, std::string("Owned/Pricing/") + button);
        EXPECT_EQ(slider.Value(), level);
        EXPECT_EQ(PriceLevelOf(FoodType::BBurger), level);
    }
    EXPECT_EQ(Money(), 0);

    ComputerManager::OpenMenuIndividual(FoodType::Coke);
    EXPECT_FALSE(window.IsActive()) << "one window at a time";
}

TEST_F(MenuTest, EachChangeOfPriceInTheWindowCountsOnceAndTheSliderFollowsIt) {
    Start(StoredGame().Money(100));
    SceneObject& window = OpenPriceWindow(*pilot, FoodType::BBurger);
    const auto& slider = *window.GetInChildren<Engine::Slider>();
    int changes = 0;
    // The second Lower finds the level at 0 already and still counts as a change. Only Purchase
    // costs money, the 10 of the first upgrade; Raise returns to level 1 for free.
    for (const auto& [control, level] :
         {std::pair{"Purchase", 1}, {"Pricing/Lower", 0}, {"Pricing/Lower", 0}, {"Pricing/Raise", 1}}) {
        Press(window, std::string("Owned/") + control);
        ++changes;
        EXPECT_EQ(slider.Value(), level) << control;
        EXPECT_EQ(PriceLevelOf(FoodType::BBurger), level) << control;
        EXPECT_EQ(Count(InteractionCategory::Food, InteractionAction::SetPrice), changes) << control;
        EXPECT_EQ(Count(InteractionCategory::Food, InteractionAction::SetPrice, FoodType::BBurger), changes) << control;
    }
    EXPECT_EQ(Money(), 90);
}

TEST_F(MenuTest, TheFrontOfAnEntryLightsBothFacesAndALockedOneTakesNoFocus) {
    Start(StoredGame());
    EXPECT_EQ(Text(Entry(FoodType::CheeseBurger), "Front/Canvas/Name"), "Cheese \nBurger");
    EXPECT_EQ(Text(Entry(FoodType::FrenchFries), "Front/Canvas/Name"), "French\nFries");

    // The patty burger asks for no level, so its entry lights up although it is not bought yet.
    // The tomato burger further down asks for level 3 and must stay without focus.
    WalkTo(*pilot, {16.4f, 0, 15}, BoardButton(FoodType::PattyBurger).Object()->Position());
    pilot->Wait(0.2f);
    for (const char* glow : {"Front/Canvas/Glow", "Back/Canvas/Glow"})
        EXPECT_EQ(Entry(FoodType::PattyBurger).Find(glow)->Get<Engine::UiGroup>()->Alpha(), 1);

    LookAt(*pilot, BoardButton(FoodType::TomatoBurger).Object()->Position());
    pilot->Wait(0.2f);
    EXPECT_FALSE(pilot->Shows("Tap to use"));
}

} // namespace

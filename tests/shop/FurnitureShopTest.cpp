/*
 * Buys furniture at the computer and checks what a purchase needs and what it leaves behind. The
 * first test goes through the refusals in turn, changing the conditions between them by buying the
 * fryer and then setting the money. The second follows two purchases from the delivered box to the
 * placed piece, across two restarts.
 */
#include "core/store/StoreManager.h"
#include "engine/storage/Settings.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/furniture/Furniture.h"
#include "playtest/skills/Furnishing.h"
#include "shop/ShopTest.h"

using Engine::Scene::FindAll;
using FurnitureShopTest = ShopTest;

TEST_F(FurnitureShopTest, LevelEarlierPurchaseAndMoneyAreEachNeededAndAnOwnedPieceIsNotSoldAgain) {
    Start(StoredGame().Money(120).Level(2));
    const auto expectRefusal = [&](int variant, std::string_view toast) {
        const float money = Money();
        const size_t boxes = FindAll<FurnitureBox>().size();
        Press(ShowVariant(*pilot, variant), "Purchase");
        EXPECT_TRUE(Toasts(toast)) << variant;
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(FindAll<FurnitureBox>().size(), boxes);
        // Lets this toast go first, since the next refusal may expect the same words and would
        // find the old ones.
        pilot->Wait(3);
    };
    // The table asks for level 3 and the game is at 2, though 120 would cover its price of 35.
    expectRefusal(SECOND_TABLE, "Does not meet the requirements");
    expectRefusal(POTATO_FRIDGE, "Does not meet the requirements");
    SceneObject& fridge = ShowVariant(*pilot, POTATO_FRIDGE);
    EXPECT_EQ(Text(fridge, "Text/Conditions/Furniture"), "<#FF0000>Requirement : PotatoFryer");

    // The fryer's 110 leaves 10, so the fridge's condition turns green while the big table's 80 is
    // now too much.
    BuyFurniture(*pilot, FRYER);
    EXPECT_EQ(Text(fridge, "Text/Conditions/Furniture"), "<#00FF00>Requirement : PotatoFryer");
    // Its requirement looks only at the first table for two, which is owned.
    expectRefusal(BIG_TABLE, "Not enough Money");
    Player::Current()->SetCurrency(CurrencyType::Money, 500);
    expectRefusal(FRYER, "Owned");
}

TEST_F(FurnitureShopTest, AFryerAndATableAreDeliveredPlacedAndOwnedAfterARestart) {
    Start(StoredGame().Money(200).Level(2).StarterFurniture());
    BuyFurniture(*pilot, FRYER);
    BuyFurniture(*pilot, BIG_TABLE);
    Restart();
    // The boxes unpacked here come from the save, and their list is taken once, before the first
    // is opened.
    for (FurnitureBox* box : FindAll<FurnitureBox>()) UnpackFurniture(*pilot, *box);
    Restart();

    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Spending(), 190);
    EXPECT_TRUE(FindAll<FurnitureBox>().empty());
    for (const FurnitureType type : {FurnitureType::PotatoFryer, FurnitureType::TableForFour}) {
        auto& pieces = StoreManager::Instance()->Store()->GetFurnitureDictionary(type);
        ASSERT_EQ(pieces.Count(), 1);
        EXPECT_NE(pieces.begin()->second->FurnitureArea(), nullptr);
        EXPECT_EQ(Count(InteractionCategory::Furniture, InteractionAction::Buy, type), 1);
    }
    // The flags are kept by variant id: 4 for the fryer, 3 for the table.
    EXPECT_TRUE(Engine::Settings::GetBool("machine_key_4") && Engine::Settings::GetBool("table_key_3"));
    EXPECT_EQ(Text(ShowVariant(*pilot, BIG_TABLE), "Purchase/Label"), "Owned");
}

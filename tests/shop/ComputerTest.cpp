/*
 * Checks the shop computer itself: how it opens and when it refuses to, how it finds pictures, how
 * it copes with damaged tables and how large its controls are. The tests act on the running game
 * through the pilot and read toasts and texts, or ask Helper and ComputerManager directly.
 * Whatever shapes the start, such as replaced tables or the screen size, is set before Start.
 */
#include "core/store/StoreManager.h"
#include "engine/app/Platform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSurvey.h"
#include "objects/boxes/IngredientBox.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Walking.h"
#include "shop/ShopTest.h"
#include "shop/computer/Helper.h"
#include "shop/desk/PCDesk.h"

using Game::Computer::Helper;
using ComputerTest = ShopTest;

TEST_F(ComputerTest, OpensFromTheDeskAndFromTheHudOnTheLastTabAndClosingFreesThePlayer) {
    Start(StoredGame());
    SceneObject& desk = *StoreManager::Instance()->Store()->PCDesk()->Object();
    Reach(*pilot, desk);
    EXPECT_TRUE(Toasts("Tap to use Computer."));
    pilot->Tap(desk);
    pilot->Wait(1);
    EXPECT_TRUE(pilot->Shows("Your cart"));
    EXPECT_FALSE(pilot->Shows("Tap to use Computer."));
    ShowRecipe(*pilot, FoodType::Coke);

    for (int visit = 0; visit < 2; ++visit) {
        CloseComputer(*pilot);
        // Walking off shows that closing gave the player back. Each reopening must then show the
        // recipe list chosen before, with the row of Coke, id 6, pressable at once.
        WalkTo(*pilot, {19, 0, 19.5f});
        OpenComputer(*pilot);
        EXPECT_TRUE(pilot->CanPress("RecipeData_6/Locked/Purchase")) << "the same list, without another fade";
    }
    EXPECT_EQ(Count(InteractionCategory::Computer, InteractionAction::Use), 3);
}

TEST_F(ComputerTest, RefusesWhileDisabledCarryingOrDockedElsewhere) {
    Start(StoredGame().StarterFurniture().IngredientBox(IngredientType::Bread, 4, {18, 0, 19.5f}));
    const auto expectRefusal = [&](std::string_view text) {
        pilot->Press("ComputerButton");
        EXPECT_TRUE(Toasts(text)) << text;
        // Gives a computer that opens in spite of the toast the time to do so before it is
        // checked.
        pilot->Wait(0.5f);
        EXPECT_FALSE(ComputerManager::IsClickable()) << text;
    };
    Store& store = *StoreManager::Instance()->Store();
    store.ActivateComputer(false);
    expectRefusal("<color=red>Computer is disabled!!");
    // Switched on again, so that from here on only the box or the grill can be the reason.
    store.ActivateComputer(true);

    TakeBox(*pilot, *Engine::Scene::FindFirst<IngredientBox>());
    expectRefusal("<color=red>Please put the item down first!!");
    Dock(*pilot, *store.GetFurnitureDictionary(FurnitureType::Grill)[0]);
    expectRefusal("<color=red>Leave Grill first!!");
}

TEST_F(ComputerTest, EverySpriteIdHasAPictureThatIsFoundByAnyEnumerationsName) {
    Start(StoredGame());
    // Total is the only id expected to lack a picture, so a newly added id fails here until it has
    // one.
    for (const SpriteId id : Engine::EnumValues<SpriteId>())
        EXPECT_EQ(static_cast<bool>(Helper::GetSprite(id)), id != SpriteId::Total) << Engine::EnumName(id);
    EXPECT_EQ(Helper::GetSprite(IngredientType::CokeCup), Helper::GetSprite(SpriteId::CokeCup));
    EXPECT_FALSE(Helper::GetSprite(FurnitureType::None));
}

TEST_F(ComputerTest, RowsThatPointAtMissingRecordsAreNamedAndTheRestStillSells) {
    std::string recipes = RECIPES;
    // Cuts the table from row 7 to its end, while the potato's row still asks for recipe 7.
    recipes.erase(recipes.find("7,2,French"));
    // The first match lies in row 1, whose opened ingredients 1;4 become 77;x;1: an unknown id, a
    // word, and the patty, which must still go on sale.
    recipes.replace(recipes.find("1;4,"), 3, "77;x;1");
    WriteResource("CSV/RecipeData.csv", recipes);
    WriteResource("CSV/FurnitureVariantsData.csv", fmt::format("{}6,55,1,1,0,0\n", VARIANTS));
    // Capturing starts before the game does, because the complaints are written while it starts.
    testing::internal::CaptureStderr();
    Start(StoredGame().Money(100));
    using testing::HasSubstr;
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("ingredient 77"), HasSubstr("type 55"), HasSubstr("food 7")));

    EXPECT_EQ(ComputerManager::GetFoodPrice(FoodType::FrenchFries), 0);
    EXPECT_EQ(ComputerManager::GetIngredientCountInBox(IngredientType::None), 0);
    BuyIngredients(*pilot, {{IngredientType::Patty, 1}});
    BuyFurniture(*pilot, BIG_TABLE);
    // 100 less 9 for the patty box and 80 for the table.
    EXPECT_EQ(Money(), 11);
}

TEST_F(ComputerTest, ControlsAreLargeEnoughForAFingerOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
        options.width = width;
        options.height = height;
        Start(StoredGame());
        const auto expectLargeControls = [&](SceneObject& view) {
            for (const Engine::Control* control : view.GetAllInChildren<Engine::Control>()) {
                const Vec2 size = control->Get<Engine::UiRect>()->ScreenRect().size;
                // The shorter side counts, against 8% of the screen's height: 57.6 on a screen 720
                // high.
                EXPECT_GE(std::min(size.x, size.y), 0.08f * Engine::Screen::Size().y) << control->Object()->Path();
            }
        };
        AddToCart(*pilot, IngredientType::Bread, 1);
        expectLargeControls(Screen());
        expectLargeControls(OpenPriceWindow(*pilot, FoodType::BBurger));
    }
}

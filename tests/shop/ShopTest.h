/*
 * Gives the shop tests a common base: a game that runs on three small tables, and short helpers
 * that read its screen, money and statistics or press its buttons. The constructor writes the
 * tables before the body of a test runs, so a test can still replace one, provided it does so
 * before Start. The helpers keep nothing and look things up in the running game at each call, so
 * they need a started game and paths that exist in it.
 */
#pragma once

#include "core/save/InteractionLogger.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "playtest/skills/Shopping.h"
#include "service/day/SummaryManager.h"
#include "shop/computer/ComputerManager.h"
#include "support/GameTest.h"

using Game::Computer::ComputerManager;
using namespace Playtest;

/// The shipped game with small tables of its own, so that rebalancing the real ones breaks no sum in these tests.
class ShopTest : public GameTest {
protected:
    // Ids from the first column of VARIANTS, so the two must change together.
    static constexpr int SECOND_TABLE = 2, BIG_TABLE = 3, FRYER = 4, POTATO_FRIDGE = 5;

    ShopTest() {
        WriteResource("CSV/RecipeData.csv", RECIPES);
        WriteResource("CSV/IngredientData.csv", INGREDIENTS);
        WriteResource("CSV/FurnitureVariantsData.csv", VARIANTS);
    }

    static float Money() { return Player::Current()->GetCurrency(CurrencyType::Money); }
    static float Spending() { return SummaryManager::Totals().totalSpending; }
    // Without a target the count covers all of them: three bread boxes and one patty box give 4,
    // and 3 when Bread is asked for.
    static int Count(InteractionCategory category, InteractionAction action, InteractionTarget target = {}) {
        return InteractionLogger::GetInteractionCount(category, action, target);
    }
    static SceneObject& Screen() { return *Engine::Scene::Find("ComputerCanvas"); }
    static std::string Text(SceneObject& view, std::string_view path) {
        return view.Find(path)->Get<Engine::Label>()->Text();
    }

    // Scrolls first, because a control in a list may lie outside the part that can be seen.
    void Press(SceneObject& view, std::string_view path) {
        pilot->ScrollTo(*view.Find(path));
        pilot->Press(view.Find(path)->Get<Engine::Control>());
    }
    // Returns as soon as the text shows, so a false answer takes the whole half second.
    bool Toasts(std::string_view text) {
        return pilot->Await([&] { return pilot->Shows(text); }, 0.5f);
    }

    // A dish sells at basicSellPrice + level * addSellPrice, and its next upgrade costs
    // basicUpgradePrice + level * addUpgradePrice. Row 1 at level 2 sells at 3 and asks 20 for
    // level 3.
    static constexpr const char* RECIPES =
        "id,foodCategoryType,name,desc,basicSellPrice,addSellPrice,maxLevel,openIngredient,recipe,requiredLevel,"
        "purchasePrice,basicUpgradePrice,addUpgradePrice,upgradeCurrencyType,purchaseCompleted\n"
        ",,,,,,,,,,,,,,\n"
        "1,1,B Burger,Plain.,2,0.5,4,1;4,4;1;4,0,0,10,5,1,1\n"
        "2,1,Patty Burger,Sharp.,4,1,2,8;9,4;1;8;9;4,0,2.5,1,1,2,0\n"
        "3,1,Cheese Burger,Rich.,3.5,1,2,6,4;1;6;4,2,30,1,1,1,0\n"
        "4,1,Tomato Burger,Fresh.,5,1,2,7;5,4;7;1;5;4,3,40,1,1,1,0\n"
        "5,1,Double cheese Burger,Big.,6,1,2,6,4;1;6;1;6;4,9,50,1,1,1,0\n"
        "6,3,Coke,Cold.,1,1,2,2,2,0,20,1,1,1,0\n"
        "7,2,French Fries,Hot.,2,1,2,3,3,0,20,1,1,1,0\n";
    // A 0 as storageFurnitureId hides the storage text on the card, as for the bun; a 0 as
    // requiredRecipeID leaves the pickle without a card.
    static constexpr const char* INGREDIENTS =
        "id,ingredientCategory,name,price,requiredRecipeID,pieceCount,storageFurnitureId\n"
        ",,,,,,\n"
        "1,1,Patty,9,1,8,5\n"
        "3,1,Potato,5,7,12,11\n"
        "4,2,Bun,2.5,1,10,0\n"
        "6,2,Cheese,4,3,12,2\n"
        "2,2,Cup,3,6,12,9\n"
        "8,2,Onion,2,2,12,2\n"
        "9,2,Pickle,2,0,12,2\n"
        "7,2,Lettuce,3,4,12,2\n"
        "5,2,Tomato,3,4,12,2\n";
    static constexpr const char* VARIANTS =
        "id,furnitureId,price,currencyType,requiredStoreLevel,purchaseCompleted\n"
        ",,,,,\n"
        "1,7,30,1,0,1\n"
        "2,7,35,1,3,0\n"
        "3,8,80,1,0,0\n"
        "4,10,110,1,2,0\n"
        "5,11,7.5,1,0,0\n";
};

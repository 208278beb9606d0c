/*
 * Supplies what the endurance tests share: the choice between a short and a long run, a
 * well-stocked game to start from, and a snapshot of what the player has. The snapshot is plain
 * sorted text, so two runs of the game can be compared line by line without keeping any of their
 * objects alive.
 */
#include "endurance/Endurance.h"

#include <fmt/core.h>

#include "core/common/JsonHelper.h"
#include "core/data/DataBase.h"
#include "core/data/Records.h"
#include "kitchen/food/FoodManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Shopping.h"
#include "playtest/skills/Stocking.h"
#include "service/orders/OrderManager.h"

using namespace Playtest;
using Engine::EnumName;

bool IsSoak() {
    // The name of a parameterised suite begins with its instantiation, as in "Soak/KillTest", so
    // SoakOdd counts too. There is no current suite outside a running test, so this must be called
    // from within one.
    return std::string_view(testing::UnitTest::GetInstance()->current_test_suite()->name()).starts_with("Soak");
}

StoredGame RichGame() {
    using enum Common::Enums::IngredientType;
    StoredGame game;
    game.Money(2000)
        .Level(12)
        .Day(3)
        .Furniture(FurnitureType::CookingStand, {.sub = std::vector(7, 8)})
        .AllFurniture()
        .AllBought();
    // x grows before it is used, so the five boxes stand at 13, 14.5, 16, 17.5 and 19.
    float x = 11.5f;
    for (auto type : {Patty, Bread, Cheese, Fried, CokeCup}) game.IngredientBox(type, 12, {x += 1.5f, 0, 20});
    return game.IngredientBox(Patty, 12, {}, 0, 0);
}

std::vector<std::string> Holdings() {
    // Money as it is stored, to seven figures: the tax leaves fractions of a cent, which may round either way.
    std::vector<std::string> lines{Common::Helper::FloatToText(Cash()) + " dollars"};
    for (const auto* recipe : Statics::DataBase::GetValues<Statics::RecipeData>()) {
        auto food = static_cast<FoodType>(recipe->id);
        if (FoodManager::Instance()->IsPurchased(food)) lines.push_back("recipe " + recipe->name);
        if (PriceLevelOf(food) > 0)
            lines.push_back(fmt::format("{} at price level {}", recipe->name, PriceLevelOf(food)));
    }
    for (const auto* variant : Statics::DataBase::GetValues<Statics::FurnitureVariantsData>())
        if (OwnsVariant(variant->id)) lines.push_back("bought " + variant->name);

    // Pieces carry their id, so two of one type stay distinct. Boxed furniture is listed by type
    // further down.
    for (FurnitureType type : Engine::EnumValues<FurnitureType>())
        for (const Furniture* piece : Standing<Furniture>(type))
            lines.push_back(fmt::format("{} {}", EnumName(type), piece->Id()));
    for (const IngredientBox* box : IngredientBoxes())
        lines.push_back(fmt::format("box of {} {}", box->PieceCount(), EnumName(box->IngredientType())));
    for (const auto& [id, box] : TheStore().BoxTypeDict[BoxType::FurnitureBox])
        lines.push_back(fmt::format("boxed {}", EnumName(static_cast<FurnitureBox&>(*box).FurnitureType())));

    for (const OrderPtr& order : OrderManager::Instance()->ReceivedOrders()) {
        // The reference into the vector stays valid because no line is added until this one is
        // complete.
        std::string& line = lines.emplace_back("order of");
        for (FoodType food : order->SortedFoods()) line += fmt::format(" {}", EnumName(food));
    }
    // Tests compare these lists with == and set_difference, which need a fixed order.
    std::ranges::sort(lines);
    return lines;
}

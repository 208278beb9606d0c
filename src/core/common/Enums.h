/*
 * Defines the enumerations by which the rest of the game names its kinds of food, furniture,
 * boxes, saved records and so on. Values count up from None at 0, and several of them index the
 * name tables in StringConstant::ObjectPoolKeys. Inserting or reordering members therefore shifts
 * both the saved numbers and the pool names.
 */
#pragma once

#include "engine/base/Enum.h"

// The enumerations that every layer shares. Their numbers and names are part of the saved game.
namespace Common::Enums {

// Total is 8, one past FrenchFries at 7. A new food placed just before it takes 8 and moves Total
// to 9, and needs a ninth entry in FOOD_TYPES.
ENGINE_ENUM(FoodType, None, BBurger, PattyBurger, CheeseBurger, TomatoBurger, DoubleCheeseBurger, Coke, FrenchFries,
            Total);
ENGINE_ENUM(FoodCategoryType, None, Burger, Fried, Coke);
ENGINE_ENUM(IngredientType, None, Patty, CokeCup, Fried, Bread, Tomato, Cheese, Lettuce, Onion, Pickle);
/// Main is cooked; Sub is raw, or needs no cooking.
ENGINE_ENUM(IngredientCategoryType, None, Main, Sub);
ENGINE_ENUM(FurnitureType, None, TrashCan, CookingStand, Counter, PickupDesk, Fridge, Grill, TableForTwo, TableForFour,
            DrinkDispenser, PotatoFryer, PotatoFridge);
ENGINE_ENUM(FurnitureCategoryType, None, Machine, Table);
ENGINE_ENUM(BoxType, None, Default, FurnitureBox, IngredientBox);
ENGINE_ENUM(TrayType, None, Default, PaperBag);
ENGINE_ENUM(PackagingType, None, Default);
ENGINE_ENUM(OpenState, None, Opened, Closed);
ENGINE_ENUM(CurrencyType, None, Money, Energy);
// Failed, at 7, is what GetSaveableTemplateType answers for a class it does not know.
// IngredientBox stands after it at 8, so Failed is not the end of the list.
ENGINE_ENUM(SaveCategories, None, Furniture, Ingredient, Food, Tray, FurnitureBox, Packaging, Failed, IngredientBox);
ENGINE_ENUM(PlayerDataType, None, Level, Exp, Money, Energy, Day, Time, OpenFood, MoneyToReturn);
ENGINE_ENUM(SummaryDataType, None, Customer, SellFood, Spending, Revenue, Total);
/// A member's name is the pool key of that customer.
ENGINE_ENUM(CustomerType, None, Customer1, Customer2, Customer3, Customer4, Customer5, CustomerVIP1, CustomerVIP2,
            Total);

/// Bit flags.
ENGINE_ENUM(AnimationOptions, None, Scaling, Moving, Shaking = 4);

// Scaling | Shaking is 1 | 4, or 5, a value that no single member has.
constexpr AnimationOptions operator|(AnimationOptions a, AnimationOptions b) {
    return static_cast<AnimationOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// One shared bit is enough: 5 holds Scaling, as 5 & 1 is 1, but not Moving, as 5 & 2 is 0. Asking
// for None gives false.
constexpr bool HasFlag(AnimationOptions options, AnimationOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

} // namespace Common::Enums

using Common::Enums::AnimationOptions;
using Common::Enums::BoxType;
using Common::Enums::CurrencyType;
using Common::Enums::CustomerType;
using Common::Enums::FoodCategoryType;
using Common::Enums::FoodType;
using Common::Enums::FurnitureCategoryType;
using Common::Enums::FurnitureType;
using Common::Enums::IngredientCategoryType;
using Common::Enums::IngredientType;
using Common::Enums::OpenState;
using Common::Enums::PackagingType;
using Common::Enums::PlayerDataType;
using Common::Enums::SaveCategories;
using Common::Enums::SummaryDataType;
using Common::Enums::TrayType;

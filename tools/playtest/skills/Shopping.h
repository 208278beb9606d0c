#pragma once

#include <fmt/core.h>

#include "core/common/Enums.h"
#include "core/data/DataBase.h"
#include "playtest/Pilot.h"

/// The computer. The skills that buy open it if need be, and leave it open.
namespace Playtest {

/// The row of a shop's table; `Stuck` when the table lacks it.
template <class Record, class Id>
const Record& RecordOf(Id id) {
    const Record* record = Statics::DataBase::Get<Record>(static_cast<int>(id));
    if (!record) throw Stuck(fmt::format("the shop's tables have no row {}", static_cast<int>(id)));
    return *record;
}

/// By the HUD's button.
void OpenComputer(Pilot& pilot);
/// Nothing if it is closed.
void CloseComputer(Pilot& pilot);

// These bring up the list with the product's card, and return the card.
SceneObject& ShowIngredient(Pilot& pilot, IngredientType type);
SceneObject& ShowRecipe(Pilot& pilot, FoodType food);
SceneObject& ShowVariant(Pilot& pilot, int variantId);

void AddToCart(Pilot& pilot, IngredientType type, int boxes);
/// Boxes of each ingredient, and nothing that was in the cart before.
void BuyIngredients(Pilot& pilot, const std::map<IngredientType, int>& boxes);
void BuyRecipe(Pilot& pilot, FoodType food);
/// One paid price level.
void UpgradePrice(Pilot& pilot, FoodType food);
/// By the id of its row in the table of variants.
void BuyFurniture(Pilot& pilot, int variantId);

/// By a tap on the menu board, with the computer closed.
SceneObject& OpenPriceWindow(Pilot& pilot, FoodType food);
/// Whether one was open.
bool ClosePriceWindow(Pilot& pilot);
/// In that window, which it closes again.
void SetPriceLevel(Pilot& pilot, FoodType food, int level);

int PriceLevelOf(FoodType food);
bool OwnsVariant(int variantId);
/// Not owned yet, and its level and earlier purchase are met.
bool MayBuyVariant(int variantId);

} // namespace Playtest

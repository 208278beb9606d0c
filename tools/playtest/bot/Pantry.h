#pragma once

#include "playtest/skills/Restaurant.h"

class Cooker;

/// What the bot can see of the restaurant's stock.
namespace Playtest {

float Cash();
bool IsDockedAt(const Furniture& station);

/// The foods that a customer may ask for.
std::vector<FoodType> Menu();
/// The ingredients that they take, each once.
std::vector<IngredientType> MenuIngredients();

/// What lies on a grill's plates or in a fryer's baskets.
struct Batches {
    int raw = 0;
    int cooking = 0;
    int cooked = 0;
    /// For raw pieces.
    int room = 0;
};
Batches BatchesOf(const Cooker& cooker);

/// Pieces in boxes and stations, raw or cooked.
int PiecesInHouse(IngredientType type);

/// The foods that have to be made for the paid orders, the oldest order's first.
std::vector<FoodType> MissingFoods();
/// The ingredients of which the house has too few for one of those.
std::vector<IngredientType> WhatOrdersLack();

} // namespace Playtest

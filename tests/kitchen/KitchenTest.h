/*
 * Gives kitchen tests a base fixture that can store a game with a stocked cooking stand and read
 * the live stand back. The readers look the stand up in the scene on each call, so they stay
 * usable after a restart, but they need a started game.
 */
#pragma once

#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

/// The shipped game, with short ways to its cooking stand.
class KitchenTest : public GameTest {
protected:
    using Counts = std::vector<int>;

    /// Counts run: buns, patties, cheese, lettuce, tomatoes, onions, pickles.
    static StoredGame WithStand(const Counts& stock, const Counts& burgers = {}) {
        // The middle list of the stand's record is left empty; only the stock and the finished
        // burgers are set.
        return StoredGame().Furniture(FurnitureType::CookingStand, {stock, {}, burgers});
    }

    template <class T>
    static T& The() {
        T* found = Engine::Scene::FindFirst<T>();
        // Throwing ends the test with a named type instead of dereferencing null.
        if (!found) throw std::logic_error(std::string("the scene has no ") + typeid(T).name());
        return *found;
    }
    static CookingStand& Stand() { return The<CookingStand>(); }
    static CookingFood& Board() { return *Stand().FoodPlaces().front(); }

    /// What lies in the stand's slots.
    static Counts Stock() {
        Counts stock;
        // One count per container, in the stand's own order, so results can be compared directly
        // with a Counts list.
        for (const CookingStandContainer* container : Stand().IngredientContainers())
            stock.push_back(container->OccupiedCount());
        return stock;
    }
    static std::vector<FoodType> Warmed() {
        std::vector<FoodType> burgers;
        for (const Food* burger : Stand().BurgerWarmer()->Foods()) burgers.push_back(burger->Type());
        return burgers;
    }
};

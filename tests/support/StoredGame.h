#pragma once

#include "core/common/Enums.h"
#include "engine/math/Math.h"
#include "engine/storage/SettingsDatabase.h"

/// A saved game put together key by key, in the stored formats, for a test to start from. The tutorial and the
/// quests are over in it; a new game is an empty data folder.
class StoredGame {
public:
    using FurnitureType = Common::Enums::FurnitureType;
    using IngredientType = Common::Enums::IngredientType;

    /// What a station holds, as its record lists it.
    struct Contents {
        std::vector<int> sub, main, foods;
    };

    StoredGame();

    StoredGame& Set(const std::string& key, Engine::StoredValue value);
    StoredGame& Erase(const std::string& key);
    StoredGame& Money(float dollars);
    StoredGame& Level(int level);
    StoredGame& Day(int index, float minutes = 540);

    /// In the next area of its type, which is also its id.
    StoredGame& Furniture(FurnitureType type, const Contents& contents = {});
    /// One of each type that a new game is given and that this one lacks so far.
    StoredGame& StarterFurniture();
    /// A piece in every area that is still free.
    StoredGame& AllFurniture();
    /// Every recipe and every piece that the computer offers counts as bought.
    StoredGame& AllBought();

    /// Closed, on the floor or in a fridge's slot.
    StoredGame& IngredientBox(IngredientType type, int pieces, Engine::Vec3 position, int fridge = -1, int slot = -1);
    StoredGame& FurnitureBox(FurnitureType type, Engine::Vec3 position);

    void WriteTo(const std::string& dataFolder) const;

private:
    /// Stores the record under the next id, and the generator that gave that out.
    void AddRecord(const std::string& generatorKey, const std::string& record);
    int Count(FurnitureType type);

    Engine::StoredValues _values;
    std::map<std::string, int> _counts;
};

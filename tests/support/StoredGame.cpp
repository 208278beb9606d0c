/*
 * Builds the key-value pairs of a saved game in memory and writes them to the settings database in
 * one go. The chained calls end in Set, which overwrites what a key held, or in AddRecord, which
 * also numbers the records of each generator. Those numbers come from counts that live as long as
 * the object, so the order of calls decides which id a piece gets.
 */
#include "support/StoredGame.h"

#include <fmt/ranges.h>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

using namespace Engine;

namespace {

std::string GeneratorKey(StoredGame::FurnitureType type) {
    return fmt::format("Furniture_{}", static_cast<int>(type));
}

std::string BoxFields(Vec3 position) {
    return fmt::format(
        R"("_pos":{{"x":{},"y":{},"z":{}}},"_angles":{{"x":0,"y":0,"z":0}},"_isOpen":false,"_isEmpty":false)",
        position.x, position.y, position.z);
}

} // namespace

StoredGame::StoredGame() {
    // Stands for any step index beyond the last, so that neither the tutorial nor the quests have
    // a step left.
    constexpr int PastTheEnd = 1000;
    Set("TutorialStep", PastTheEnd).Set("QuestStep", PastTheEnd);
}

StoredGame& StoredGame::Set(const std::string& key, StoredValue value) {
    _values[key] = std::move(value);
    return *this;
}

// Takes out this key alone. A record erased this way still has its id in the generator's list of
// used keys, and the next record does not reuse it.
StoredGame& StoredGame::Erase(const std::string& key) {
    _values.erase(key);
    return *this;
}

StoredGame& StoredGame::Money(float dollars) {
    // Player data is stored as text, unlike the plain integers of the step and recipe keys.
    return Set("PlayerDataType_Money", fmt::format("{}", dollars));
}
StoredGame& StoredGame::Level(int level) {
    return Set("PlayerDataType_Level", std::to_string(level));
}

StoredGame& StoredGame::Day(int index, float minutes) {
    return Set("PlayerDataType_Day", std::to_string(index)).Set("PlayerDataType_Time", fmt::format("{}", minutes));
}

// The id is the number of pieces of this type added so far, read before AddRecord raises it, so
// ParentId and the key's ending agree. Without foods the record lists eight zeros.
StoredGame& StoredGame::Furniture(FurnitureType type, const Contents& contents) {
    AddRecord(GeneratorKey(type),
              fmt::format(R"({{"ParentId":{},"IngredientSubCounts":{},"IngredientMainCounts":{},"FoodCounts":{}}})",
                          Count(type), contents.sub, contents.main,
                          contents.foods.empty() ? std::vector<int>(8) : contents.foods));
    return *this;
}

StoredGame& StoredGame::StarterFurniture() {
    using enum Common::Enums::FurnitureType;
    for (FurnitureType type : {TrashCan, CookingStand, Counter, PickupDesk, Fridge, Grill, TableForTwo})
        if (Count(type) == 0) Furniture(type);
    return *this;
}

StoredGame& StoredGame::AllFurniture() {
    using enum Common::Enums::FurnitureType;
    const std::pair<FurnitureType, int> areas[] = {{Fridge, 2},       {Grill, 2},          {TableForTwo, 3},
                                                   {TableForFour, 2}, {DrinkDispenser, 1}, {PotatoFryer, 1},
                                                   {PotatoFridge, 1}};
    // Tops up to the wanted number: with one grill already added, only the grill with id 1 is new.
    // The types not listed here come from StarterFurniture, one of each.
    for (auto [type, count] : areas)
        while (Count(type) < count) Furniture(type);
    return StarterFurniture();
}

StoredGame& StoredGame::AllBought() {
    for (int food = 1; food < static_cast<int>(Common::Enums::FoodType::Total); ++food)
        Set(fmt::format("recipe_key_{}", food), 1);
    for (int variant : {8, 9, 10, 11, 12}) Set(fmt::format("machine_key_{}", variant), 1);
    for (int variant : {13, 14, 15, 16}) Set(fmt::format("table_key_{}", variant), 1);
    return *this;
}

StoredGame& StoredGame::IngredientBox(IngredientType type, int pieces, Vec3 position, int fridge, int slot) {
    AddRecord("IngredientBox_3",
              fmt::format(R"({{{},"_ingredientType":{},"_elementCount":{},"_parentId":{},"_indexFromParent":{}}})",
                          BoxFields(position), static_cast<int>(type), pieces, fridge, slot));
    return *this;
}

StoredGame& StoredGame::FurnitureBox(FurnitureType type, Vec3 position) {
    AddRecord("FurnitureBox_2",
              fmt::format(R"({{{},"_furnitureType":{}}})", BoxFields(position), static_cast<int>(type)));
    return *this;
}

// Ids count up from 0, and at least ten are always listed as used or free. The first record gets
// id 0, with 0 used, 1 to 9 free and 10 as the last key. The twelfth gets id 11, with 0 to 11
// used, none free and 11 as the last key.
void StoredGame::AddRecord(const std::string& generatorKey, const std::string& record) {
    constexpr int InitialIds = 10;
    int id = _counts[generatorKey]++;
    std::vector<int> used, free;
    for (int i = 0; i < std::max(InitialIds, id + 1); ++i) (i <= id ? used : free).push_back(i);
    Set(generatorKey, fmt::format(R"({{"_currentLastKey":{},"_freeKeysList":{},"_usingKeysList":{}}})",
                                  std::max(InitialIds, id), free, used));
    Set(fmt::format("{}_{}", generatorKey, id), record);
}

int StoredGame::Count(FurnitureType type) {
    return _counts[GeneratorKey(type)];
}

void StoredGame::WriteTo(const std::string& dataFolder) const {
    Files::CreateFolder(dataFolder);
    SettingsDatabase database;
    StoredValues old;
    database.Open(Files::Join(dataFolder, "settings.db"), old);
    // Holds the keys of the old save as well as the new ones, so that one left over from before is
    // named in the write even though `_values` has nothing for it.
    std::set<std::string> keys;
    for (const StoredValues& values : {old, _values})
        for (const auto& entry : values) keys.insert(entry.first);
    if (!database.Write(keys, _values)) throw Error(database.Problem());
}

#pragma once

#include <string>

// One record type for each table under resources/CSV. A column fills the field of its name.
namespace Statics {

class RowReader;

struct Data {
    virtual ~Data() = default;
    /// Names the columns. An override calls this one first.
    virtual void ReadColumns(const RowReader& column);
    /// For work on a record that has just been read.
    virtual void ParseJson() {}

    int id = 0;
    std::string key;
};

/// By `FoodType`. The two lists are `IngredientType` numbers joined by ';'.
struct RecipeData : Data {
    void ReadColumns(const RowReader& column) override;

    int foodCategoryType = 0;
    /// Also the finished food's pool key.
    std::string name;
    std::string desc;
    float basicSellPrice = 0;
    float addSellPrice = 0;
    int maxLevel = 0;
    std::string openIngredient;
    /// From the bottom up.
    std::string recipe;
    int requiredLevel = 0;
    float purchasePrice = 0;
    int purchaseCurrencyType = 0;
    float basicUpgradePrice = 0;
    float addUpgradePrice = 0;
    int upgradeCurrencyType = 0;
    /// 1: owned from the start.
    int purchaseCompleted = 0;
};

/// By `IngredientType`.
struct IngredientData : Data {
    void ReadColumns(const RowReader& column) override;

    int ingredientCategory = 0;
    std::string name;
    /// Of one box.
    float price = 0;
    int requiredRecipeID = 0;
    int currencyType = 0;
    /// In one box.
    int pieceCount = 0;
    int storageFurnitureId = 0;
};

/// By `FurnitureType`.
struct FurnitureData : Data {
    void ReadColumns(const RowReader& column) override;

    std::string name;
    int category = 0;
    std::string desc;
    /// A counter's queue length, a table's seats.
    int capacity = 0;
    float speed = 0;
    int requiredFurnitureId = 0;
};

/// One piece of furniture that can be bought.
struct FurnitureVariantsData : Data {
    void ReadColumns(const RowReader& column) override;

    std::string name;
    int furnitureId = 0;
    float price = 0;
    int currencyType = 0;
    int requiredStoreLevel = 0;
    /// 1: owned from the start.
    int purchaseCompleted = 0;
};

struct CustomerData : Data {
    void ReadColumns(const RowReader& column) override;

    int order = 0;
    float stage = 0;
    float rewardamount = 0;
};

struct LevelData : Data {
    void ReadColumns(const RowReader& column) override;

    int order = 0;
    int stage = 0;
    int rewardamount = 0;
};

/// By key: one text in each language. The game shows the English one.
struct Locale : Data {
    void ReadColumns(const RowReader& column) override;

    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;
};

} // namespace Statics

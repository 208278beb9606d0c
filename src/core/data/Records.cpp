/*
 * Binds table columns to record fields by name. For each row, DataBase makes a record and calls
 * its ReadColumns with a RowReader, which looks up every named column and converts the cell to the
 * field's type. The order of columns in the table therefore does not matter, and a column the
 * table lacks leaves the field at its default.
 */
#include "core/data/Records.h"

#include "core/data/RowReader.h"

namespace Statics {

void Data::ReadColumns(const RowReader& column) {
    // DataBase indexes a record by these two fields, which is why each override calls this base
    // version: without it the record would be stored but never found.
    column("id", id);
    column("key", key);
}

void RecipeData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("foodCategoryType", foodCategoryType);
    column("name", name);
    column("desc", desc);
    column("basicSellPrice", basicSellPrice);
    column("addSellPrice", addSellPrice);
    column("maxLevel", maxLevel);
    column("openIngredient", openIngredient);
    // Kept as the cell's raw text. The numbers are joined by ';' because a comma would end the
    // cell: 3;5;8 arrives here whole, and splitting it is left to the reader of the field.
    column("recipe", recipe);
    column("requiredLevel", requiredLevel);
    column("purchasePrice", purchasePrice);
    column("purchaseCurrencyType", purchaseCurrencyType);
    column("basicUpgradePrice", basicUpgradePrice);
    column("addUpgradePrice", addUpgradePrice);
    column("upgradeCurrencyType", upgradeCurrencyType);
    column("purchaseCompleted", purchaseCompleted);
}

void IngredientData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("ingredientCategory", ingredientCategory);
    column("name", name);
    column("price", price);
    column("requiredRecipeID", requiredRecipeID);
    column("currencyType", currencyType);
    column("pieceCount", pieceCount);
    column("storageFurnitureId", storageFurnitureId);
}

void FurnitureData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("name", name);
    column("category", category);
    column("desc", desc);
    column("capacity", capacity);
    column("speed", speed);
    column("requiredFurnitureId", requiredFurnitureId);
}

void FurnitureVariantsData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("name", name);
    column("furnitureId", furnitureId);
    column("price", price);
    column("currencyType", currencyType);
    column("requiredStoreLevel", requiredStoreLevel);
    column("purchaseCompleted", purchaseCompleted);
}

void CustomerData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("order", order);
    // This field and the next are floats here but ints in LevelData, so the same column names go
    // through a different RowReader overload there.
    column("stage", stage);
    column("rewardamount", rewardamount);
}

void LevelData::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("order", order);
    column("stage", stage);
    column("rewardamount", rewardamount);
}

void Locale::ReadColumns(const RowReader& column) {
    Data::ReadColumns(column);
    column("en", en);
    column("zh_simp", zh_simp);
    column("zh_trad", zh_trad);
    column("ja", ja);
    column("ko", ko);
    column("de", de);
    column("fr", fr);
    column("es", es);
    column("po", po);
    column("ar", ar);
    column("it", it);
    column("tu", tu);
    column("th", th);
    // The underscore belongs to the column's name too, and keeps this text apart from the numeric
    // id column read by Data.
    column("id_", id_);
    column("ru", ru);
}

} // namespace Statics

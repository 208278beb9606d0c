#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "core/data/Records.h"

namespace Game::Computer {

class FoodProduct;

/// A recipe: whether it is bought, and the level of its sale price, from 0 to the recipe's maximum.
class FoodProductModel {
public:
    const std::string ProductId;
    const Statics::RecipeData& Data;

    FoodProductModel(std::string productId, const Statics::RecipeData& data, FoodProduct* product);

    void Load(bool isPurchased, int level);
    // The callbacks are told whether it happened.
    void Purchase(const Action<bool>& callback);
    void Upgrade(const Action<bool>& callback);
    // These take the price when they say yes.
    bool CanPurchase() const;
    bool CanUpgrade() const;
    // Free of charge.
    void ChangePrice(int level);
    /// One step. At either end nothing moves, but the level is announced and saved all the same.
    void ChangePrice(bool isPlus) { ChangePrice(_level + (isPlus ? 1 : -1)); }

    bool IsPurchased() const { return _isPurchased; }
    int Level() const { return _level; }
    /// Kept within its range. Both prices follow.
    void SetLevel(int level);
    bool IsMax() const { return _level >= MaxLevel(); }
    /// The player's level is high enough.
    bool IsMeetCondition() const;
    float CurrentPrice() const { return _currentPrice; }
    float CurrentUpgradePrice() const { return _currentUpgradePrice; }

    int Id() const { return Data.id; }
    auto FoodType() const { return static_cast<::FoodType>(Data.id); }
    const std::string& Name() const { return Data.name; }
    const std::string& Desc() const { return Data.desc; }
    auto FoodCategoryType() const { return static_cast<::FoodCategoryType>(Data.foodCategoryType); }
    float BasicSellPrice() const { return Data.basicSellPrice; }
    float AddSellPrice() const { return Data.addSellPrice; }
    int MaxLevel() const { return Data.maxLevel; }
    float BasicUpgradePrice() const { return Data.basicUpgradePrice; }
    float AddUpgradePrice() const { return Data.addUpgradePrice; }
    const std::string& Recipe() const { return Data.recipe; }
    const std::string& OpenIngredient() const { return Data.openIngredient; }
    int RequiredLevel() const { return Data.requiredLevel; }
    float PurchasePrice() const { return Data.purchasePrice; }
    /// Of the purchase as well as the upgrades.
    auto CurrencyType() const { return static_cast<::CurrencyType>(Data.upgradeCurrencyType); }

private:
    void SaveLevel() const;

    FoodProduct* _product;
    bool _isPurchased = false;
    int _level = 0;
    float _currentPrice;
    float _currentUpgradePrice;
};

} // namespace Game::Computer

/*
 * Keeps a recipe's purchase and price level, and carries each change to the save, the kitchen and
 * the event listeners. Purchase and Upgrade first ask their Can method, which also takes the
 * money, then change the state, announce it and report back through the callback. ChangePrice
 * takes the same path without the payment.
 */
#include "shop/menu/FoodProductModel.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "kitchen/food/FoodManager.h"
#include "shop/computer/ComputerCommand.h"
#include "shop/computer/ComputerDataManager.h"
#include "shop/computer/Helper.h"

using Util::SimpleTM::SimpleToastMessage;

namespace Game::Computer {

FoodProductModel::FoodProductModel(std::string productId, const Statics::RecipeData& data, FoodProduct* product)
    : ProductId(std::move(productId)),
      Data(data),
      _product(product),
      _currentPrice(data.basicSellPrice),
      _currentUpgradePrice(data.basicUpgradePrice) {}

// With a basic sale price of 5 and 0.5 added per level, level 3 sells for 6.5. The upgrade price
// grows likewise, but is 0 at the maximum, where there is nothing left to buy.
void FoodProductModel::SetLevel(int level) {
    _level = std::max(0, std::min(level, MaxLevel()));
    _currentPrice = BasicSellPrice() + AddSellPrice() * static_cast<float>(_level);
    _currentUpgradePrice = IsMax() ? 0 : BasicUpgradePrice() + AddUpgradePrice() * static_cast<float>(_level);
}

// The level is set before the event so that listeners read the restored price. Recipes already
// bought raise the same event as a new purchase.
void FoodProductModel::Load(bool isPurchased, int level) {
    _isPurchased = isPurchased;
    SetLevel(level);
    if (isPurchased) ComputerCommand::RecipePurchaseEvent()(_product);
}

bool FoodProductModel::IsMeetCondition() const {
    return Helper::MeetsLevel(RequiredLevel());
}

// Calculate comes last because it takes the price: a bought recipe or a low level must be turned
// away before any money moves. Do not call this merely to query.
bool FoodProductModel::CanPurchase() const {
    if (_isPurchased) return false;
    if (IsMeetCondition()) return Helper::Calculate(CurrencyType(), PurchasePrice());
    SimpleToastMessage::Show("Does not meet the requirements");
    return false;
}

// The state changes before the kitchen and the listeners are told, so anyone who asks the model
// then sees a bought recipe.
void FoodProductModel::Purchase(const Action<bool>& callback) {
    if (!CanPurchase()) return callback(false);
    Helper::AddSpending(PurchasePrice());
    _isPurchased = true;
    SimpleToastMessage::Show("Purchase Success!");
    ComputerDataManager::Save(EComputerSaveType::Food, Id(), true);
    FoodManager::Instance()->RefreshPurchasedFoods(FoodType(), FoodCategoryType(), true);
    ComputerCommand::RecipePurchaseEvent()(_product);
    callback(true);
}

// The order matters here too: the payment is reached only once the other three checks hold. Unlike
// CanPurchase, it shows no message about the level.
bool FoodProductModel::CanUpgrade() const {
    return _isPurchased && IsMeetCondition() && !IsMax() && Helper::Calculate(CurrencyType(), CurrentUpgradePrice());
}

// Spending is recorded before SetLevel moves the price on. With a basic 20 and 10 per level, going
// from level 2 to 3 records 40, not the next price of 50.
void FoodProductModel::Upgrade(const Action<bool>& callback) {
    if (!CanUpgrade()) return callback(false);
    Helper::AddSpending(CurrentUpgradePrice());
    SetLevel(_level + 1);
    ComputerCommand::RecipeUpgradeEvent()(_product);
    SimpleToastMessage::Show("Upgrade Success!");
    SaveLevel();
    callback(true);
}

void FoodProductModel::ChangePrice(int level) {
    SetLevel(level);
    ComputerCommand::RecipeUpgradeEvent()(_product);
    SaveLevel();
}

void FoodProductModel::SaveLevel() const {
    ComputerDataManager::Save(EComputerSaveType::FoodLevel, Id(), _level);
}

} // namespace Game::Computer

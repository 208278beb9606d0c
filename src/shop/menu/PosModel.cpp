/*
 * Creates the recipes, sorts them into three lists and links them to the kitchen, the menu board
 * and the interaction log. The constructor builds everything and subscribes to the recipe events;
 * Load then restores saved purchases and levels, which raises those events for recipes already
 * bought. The lists own the products, while _foods points to the same objects by recipe id for
 * lookups and for the board.
 */
#include "shop/menu/PosModel.h"

#include "core/data/DataBase.h"
#include "core/save/InteractionLogger.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "kitchen/food/FoodManager.h"
#include "shop/board/MenuBoardGroup.h"
#include "shop/computer/ComputerCommand.h"
#include "shop/computer/ComputerDataManager.h"
#include "shop/computer/Helper.h"

using Statics::DataBase;
using Statics::RecipeData;

namespace Game::Computer {
namespace {

// Logs twice, once for the action as a whole and once for this food, so both totals can be kept.
void Count(InteractionCategory category, InteractionAction action, FoodType type) {
    InteractionLogger::LogInteraction(category, action);
    InteractionLogger::LogInteraction(category, action, type);
}

} // namespace

// The store must already exist, as its board is fetched here. The board itself may be null, so
// each use checks it.
PosModel::PosModel(SceneObject* burgerParent, SceneObject* friedParent, SceneObject* cokeParent)
    : _menuBoardGroup(StoreManager::Instance()->Store()->MenuBoard()) {
    LoadStaticData(burgerParent, friedParent, cokeParent);
}

void PosModel::LoadStaticData(SceneObject* burgerParent, SceneObject* friedParent, SceneObject* cokeParent) {
    const std::vector<int> ids = DataBase::GetIds<RecipeData>();
    for (const int id : ids) {
        const RecipeData& data = *DataBase::Get<RecipeData>(id);
        const auto category = static_cast<FoodCategoryType>(data.foodCategoryType);
        // Burgers are the fallback: any category other than Fried or Coke lands there.
        if (category == FoodCategoryType::Fried)
            AddProduct(data, _fried, friedParent);
        else if (category == FoodCategoryType::Coke)
            AddProduct(data, _cokes, cokeParent);
        else
            AddProduct(data, _burgers, burgerParent);
        // The kitchen is given the total number of recipes with each one, which is why the ids are
        // gathered before the loop.
        FoodManager::Instance()->LoadStaticData(data, static_cast<int>(ids.size()));
    }
    Helper::OnLevelChange({this, &PosModel::CheckBoardMenu});
    // These subscriptions must be in place before Load, or the board would not hear of recipes
    // bought earlier.
    ComputerCommand::RecipePurchaseEvent().Add(this, &PosModel::OnPurchase);
    ComputerCommand::RecipeUpgradeEvent().Add(this, &PosModel::OnUpgrade);
    // Comes after the loop because the board needs the complete map.
    if (_menuBoardGroup) _menuBoardGroup->Init(_foods);
}

// Product ids must be unique within a list: a repeat would destroy the earlier recipe. The
// products live on the heap, so pointers to them hold while the list grows.
void PosModel::AddProduct(const RecipeData& data, Products& list, SceneObject* parent) {
    const std::string productId = Helper::GetProductId(data);
    auto& product = list[productId];
    product = std::make_unique<FoodProduct>(productId, data, parent);
    Helper::OnLevelChange({product.get(), &FoodProduct::CheckMeetCondition});
    // A recipe's id is also its FoodType value, which lets the lookups below simply cast the type.
    _foods[data.id] = product.get();
}

// The kitchen learns of each recipe before food->Load raises the purchase event. The board loads
// last, when all purchases and levels are restored.
void PosModel::Load() {
    for (const auto& [id, food] : _foods) {
        const RecipeData& data = *DataBase::Get<RecipeData>(id);
        // A recipe marked as completed in the table is owned even if the save holds nothing for
        // it.
        const bool isPurchased =
            ComputerDataManager::Load<bool>(EComputerSaveType::Food, id) || data.purchaseCompleted == 1;
        FoodManager::Instance()->LoadPurchasedFoods(food->GetFoodType(),
                                                    static_cast<FoodCategoryType>(data.foodCategoryType), isPurchased);
        food->Load(isPurchased, ComputerDataManager::Load<int>(EComputerSaveType::FoodLevel, id));
    }
    if (_menuBoardGroup) _menuBoardGroup->Load(_foods);
}

// An unknown type costs 0.
float PosModel::GetFoodPrice(FoodType type) const {
    FoodProduct* const* food = _foods.Find(static_cast<int>(type));
    return food ? (*food)->GetPrice() : 0;
}

// An unknown type returns before anything is closed, so a window already open stays open.
void PosModel::OpenIndividual(FoodType type) {
    FoodProduct* const* wanted = _foods.Find(static_cast<int>(type));
    if (!wanted) return;
    for (const auto& [id, food] : _foods)
        if (food != *wanted) food->CloseIndividual();
    (*wanted)->OpenIndividual();
}

void PosModel::OnPurchase(FoodProduct* food) {
    if (_menuBoardGroup) _menuBoardGroup->OnPurchaseEvent(food);
    Count(InteractionCategory::Recipe, InteractionAction::Buy, food->GetFoodType());
}

// Runs for paid upgrades and for free price changes alike, since both raise the upgrade event.
void PosModel::OnUpgrade(FoodProduct* food) {
    if (_menuBoardGroup) _menuBoardGroup->OnUpgradeEvent(food);
    Count(InteractionCategory::Food, InteractionAction::SetPrice, food->GetFoodType());
}

void PosModel::CheckBoardMenu() {
    if (_menuBoardGroup) _menuBoardGroup->CheckMeetCondition();
}

} // namespace Game::Computer

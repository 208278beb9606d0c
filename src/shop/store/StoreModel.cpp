/*
 * Builds a card for each ingredient that needs a recipe and sorts it into the main list or the
 * other one. When a recipe is bought, the ids it names are looked up in the static data and then,
 * by product id, in the same list.
 */
#include "shop/store/StoreModel.h"

#include <fmt/format.h>

#include "core/data/DataBase.h"
#include "engine/base/Error.h"
#include "shop/computer/Helper.h"
#include "shop/menu/FoodProduct.h"

using Statics::DataBase;
using Statics::IngredientData;

namespace Game::Computer {
namespace {

bool IsMain(const IngredientData& data) {
    return data.ingredientCategory == static_cast<int>(IngredientCategoryType::Main);
}

} // namespace

void StoreModel::LoadStaticData(SceneObject* mainParent, SceneObject* subParent) {
    for (const int id : DataBase::GetIds<IngredientData>()) {
        const IngredientData& data = *DataBase::Get<IngredientData>(id);
        // An ingredient without a required recipe gets no card.
        if (data.requiredRecipeID <= 0) continue;
        const std::string productId = Helper::GetProductId(data);
        ListOf(data)[productId] =
            std::make_unique<IngredientProduct>(productId, data, IsMain(data) ? mainParent : subParent);
    }
}

// Filling and searching both go through here, so a card is looked for in the list it was put in.
StoreModel::Products& StoreModel::ListOf(const IngredientData& data) {
    return IsMain(data) ? _mainIngredients : _subIngredients;
}

void StoreModel::ActiveProduct(const FoodProduct& food) {
    for (const int id : Helper::Parse(food.GetOpenIngredient())) {
        const auto* data = DataBase::Get<IngredientData>(id);
        if (!data)
            Engine::Warn(
                fmt::format("the recipe '{}' opens ingredient {}, which IngredientData lacks", food.GetName(), id));
        else if (const auto* product = ListOf(*data).Find(Helper::GetProductId(*data)))
            (*product)->MeetCondition();
    }
}

int StoreModel::GetIngredientCountInBox(IngredientType type) const {
    const auto* data = DataBase::Get<IngredientData>(static_cast<int>(type));
    // Read from the static data, so it also answers for ingredients without a card; an unknown
    // type gives 0.
    return data ? data->pieceCount : 0;
}

} // namespace Game::Computer

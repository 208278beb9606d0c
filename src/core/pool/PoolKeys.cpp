/*
 * Builds the pool keys of ingredients and their boxes from the name tables. An ingredient key is
 * made once for each pair of category and type and then served from a cache; a box key is put
 * together anew on each call.
 */
#include "core/pool/PoolKeys.h"

#include <map>

#include <fmt/format.h>

#include "core/common/StringConstant.h"
#include "engine/base/Static.h"

namespace Common::Helper::ObjectPool {

using namespace StringConstant::ObjectPoolKeys;

const std::string& GetIngredientKey(IngredientCategoryType category, IngredientType type) {
    struct Cache : std::map<std::pair<IngredientCategoryType, IngredientType>, std::string> {};
    std::string& key = Engine::Static<Cache>()[{category, type}];
    // A new entry starts out empty, so an empty text means the key is still to be built.
    if (!key.empty()) return key;

    key = INGREDIENT_TYPES.at(static_cast<int>(type));
    if (type == IngredientType::Patty || type == IngredientType::CokeCup || type == IngredientType::Fried) {
        key = fmt::format("{} {}", INGREDIENT_CATEGORY_TYPES.at(static_cast<int>(category)), key);
    }
    return key;
}

std::string GetIngredientBoxKey(IngredientCategoryType category, IngredientType type) {
    return fmt::format("{} {}", GetIngredientKey(category, type), BOX);
}

} // namespace Common::Helper::ObjectPool

/*
 * Checks the bookkeeping behind the objects: the store's dictionaries of ids and the object pools.
 * Registered objects must exist under their own id, and that id must be taken in the generator of
 * their type. Objects idle in a pool must be the reverse: switched off, without a parent and
 * without an id. Taken together, the two rules catch an object that was returned without being
 * unregistered, or unregistered only in part.
 */
#include <set>

#include <fmt/format.h>

#include "core/pool/ObjectPoolManager.h"
#include "kitchen/food/Food.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/Furniture.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Restaurant.h"

namespace Playtest::Rules {
namespace {

// One template serves furniture, ingredients, foods and boxes, as their dictionaries have the same
// shape: type, then id, then object.
template <class Type, class T>
void CheckIds(Invariants& invariants, const OrderedMap<Type, Store::IdMap<T>>& objects,
              const OrderedMap<Type, UniqueKeyGenerator>& generators) {
    for (const auto& [type, byId] : objects) {
        for (const auto& [id, object] : byId) {
            // The order matters: a destroyed object cannot be asked for its id, and the generator
            // is asked only about an id that the object confirms. The first fault found is the one
            // reported.
            const char* fault = !object                                   ? "is destroyed"
                                : object->Id() != id                      ? "has another id"
                                : !generators.Find(type)->ContainsKey(id) ? "has an id that is not in use"
                                                                          : nullptr;
            if (fault) invariants.Broken(fmt::format("the registered {} {} {}", Engine::EnumName(type), id, fault));
        }
    }
}

} // namespace

void RegisteredIdsAreInUse(Invariants& invariants) {
    const Store& store = TheStore();
    CheckIds(invariants, store.FurnitureTypeDict, store.FurnitureUniqueKeyDict);
    CheckIds(invariants, store.IngredientTypeDict, store.IngredientUniqueKeyDict);
    CheckIds(invariants, store.FoodTypeDict, store.FoodUniqueKeyDict);
    CheckIds(invariants, store.BoxTypeDict, store.BoxUniqueKeyDict);

    // Adds the pieces by type and subtracts those by category. 5 tables and 3 counters by type
    // against 8 pieces by category leave 0. Only the totals are compared.
    int unmatched = 0;
    for (const auto& [type, pieces] : store.FurnitureTypeDict) unmatched += pieces.Count();
    for (const auto& [category, pieces] : store.FurnitureCategoryTypeDict) unmatched -= pieces.Count();
    if (unmatched != 0) invariants.Broken("the furniture by category is not the furniture by type");
}

void IdleObjectsAreIdle(Invariants& invariants) {
    for (const auto& [poolKey, pool] : ObjectPoolManager::Instance()->Pools()) {
        const std::string& key = poolKey; // clang cannot capture a structured binding yet.
        const auto broken = [&](std::string_view fault) {
            invariants.Broken(fmt::format("an idle '{}' {}", key, fault));
        };
        // Starts with the lent objects, so that one insertion below finds both faults: it fails
        // for an object that is also lent, and for one met earlier in the idle list. Idle A, B, A
        // fails at the third.
        std::set<const SceneObject*> seen(pool._activeObjects.begin(), pool._activeObjects.end());
        for (const SceneObject* object : pool.idle) {
            // Null must be tested first, as the later branches use the object. The last one
            // concerns only objects with an `InteractableObject`, whose id must be negative once
            // they are unregistered.
            if (!object)
                broken("is destroyed");
            else if (!seen.insert(object).second)
                broken("is lent too, or idle twice");
            else if (object->IsSwitchedOn() || object->Parent())
                broken("is still in use");
            else if (const auto* item = object->Get<InteractableObject>(); item && item->Id() >= 0)
                broken("is still registered");
        }
    }
}

} // namespace Playtest::Rules

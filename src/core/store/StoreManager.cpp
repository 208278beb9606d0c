/*
 * Puts objects into the store's registry and takes them out. The category picks a pair of map and
 * key generator, wrapped as a Roll, which files the object under its id. Furniture is also filed
 * by category, under a key made from type and id, so both entries have to be added and removed
 * together.
 */
#include "core/store/StoreManager.h"

#include "engine/assets/Fields.h"
#include "kitchen/food/Food.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/Furniture.h"

namespace {

/// The part of the registry that holds one type of object.
template <class T>
struct Roll {
    // Both members are references into the store, so a copied Roll still changes the registry
    // itself.
    template <class E>
    Roll(OrderedMap<E, Store::IdMap<T>>& maps, OrderedMap<E, UniqueKeyGenerator>& generators, int type)
        : objects(maps[static_cast<E>(type)]), keys(generators[static_cast<E>(type)]) {}

    void Add(InteractableObject* object, std::optional<int> savedId) {
        if (!savedId)
            object->SetId(keys.GetFreeKey());
        else if (keys.ContainsKey(*savedId))
            object->SetId(*savedId);
        objects[object->Id()] = static_cast<T*>(object);
    }

    // The map and the generator both need the id, so it is reset last.
    void Remove(InteractableObject* object) {
        objects.Remove(object->Id());
        keys.FreeKey(object->Id());
        object->SetId(-1);
    }

    Store::IdMap<T>& objects;
    UniqueKeyGenerator& keys;
};

template <class Work>
void WithRoll(Store& store, SaveCategories category, int type, Work work) {
    if (category == SaveCategories::Furniture) work(Roll(store.FurnitureTypeDict, store.FurnitureUniqueKeyDict, type));
    if (category == SaveCategories::Ingredient)
        work(Roll(store.IngredientTypeDict, store.IngredientUniqueKeyDict, type));
    if (category == SaveCategories::Food) work(Roll(store.FoodTypeDict, store.FoodUniqueKeyDict, type));
    // Both kinds of box share one map and one set of ids per box type.
    if (category == SaveCategories::FurnitureBox || category == SaveCategories::IngredientBox) {
        work(Roll(store.BoxTypeDict, store.BoxUniqueKeyDict, type));
    }
}

} // namespace

void StoreManager::Describe(Fields& fields) {
    fields.Required("_store", _store);
}

void StoreManager::Init() {
    if (std::exchange(_isInit, true)) return;
    // With id 0, the store keeps its open flag under the key Store_0.
    _store->Init(0);
    _store->PlayBGM();
}

void StoreManager::Register(int type, SaveCategories category, InteractableObject* object, std::optional<int> savedId) {
    if (!object) return;
    WithRoll(*_store, category, type, [&](auto roll) { roll.Add(object, savedId); });

    if (category == SaveCategories::Food) ++_store->FoodAmountDict[static_cast<FoodType>(type)];
    if (category == SaveCategories::Furniture) {
        auto* piece = static_cast<Furniture*>(object);
        // Uses the id that the roll has just settled, so this has to follow Add.
        const int key = ::Store::CategoryKey(static_cast<FurnitureType>(type), piece->Id());
        _store->FurnitureCategoryTypeDict[piece->CategoryType][key] = piece;
    }
}

void StoreManager::Unregister(int type, SaveCategories category, InteractableObject* object) {
    if (!object) return;
    // Must run before the roll's Remove, which sets the id to -1: a table for four with id 5 is
    // filed under 1005, but afterwards its key would come out as 999.
    if (category == SaveCategories::Furniture && object->Id() >= 0) {
        const int key = ::Store::CategoryKey(static_cast<FurnitureType>(type), object->Id());
        _store->FurnitureCategoryTypeDict[static_cast<Furniture*>(object)->CategoryType].Remove(key);
    }
    WithRoll(*_store, category, type, [&](auto roll) { roll.Remove(object); });
}

/*
 * Builds one pool for each distinct key in the table and moves objects between its idle and active
 * lists. Describe gathers the rows and InitializePools turns them into pools; until then Lend and
 * Release find no key. Lend takes an idle object or instantiates one, and Release puts it back, or
 * destroys it when enough are idle.
 */
#include "core/pool/ObjectPoolManager.h"

#include "core/common/StringConstant.h"
#include "engine/assets/Fields.h"

void PoolObjectData::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("template", template_);
    fields("initialCount", initialCount);
    fields("maxCount", maxCount);
}

void ObjectPoolManager::Describe(Fields& fields) {
    const auto data = fields.Take("_data");
    if (!data) return;
    // Rows may be grouped in lists of their own.
    for (const Engine::Value& entry : data->AsList()) {
        for (const Engine::Value& row : entry.AsOneOrMany()) {
            _data.push_back(row.As<PoolObjectData>());
        }
    }
}

void ObjectPoolManager::InitializePools() {
    for (const PoolObjectData& row : _data) CreatePool(row);
}

void ObjectPoolManager::CreatePool(const PoolObjectData& row) {
    // The first row for a key wins, since try_emplace leaves an existing pool alone; a maxCount
    // below 1 counts as 1.
    if (!_pools.try_emplace(row.key, Pool{row.template_, std::max(row.maxCount, 1), {}, {}}).second) return;
    // Lending them all before returning any is what makes separate objects. With initialCount 5
    // and maxCount 3, five are made, three stay idle and two are destroyed.
    for (int i = 0; i < row.initialCount; ++i) Lend(row.key);
    ReleaseAll(row.key);
}

ObjectPoolManager::Pool* ObjectPoolManager::FindPool(std::string_view key) {
    const auto found = _pools.find(key);
    return found == _pools.end() ? nullptr : &found->second;
}

SceneObject* ObjectPoolManager::Lend(std::string_view key) {
    Pool* pool = FindPool(key);
    if (!pool) return nullptr;

    SceneObject* object = nullptr;
    // An idle object may have been destroyed meanwhile, which leaves a null; those are dropped
    // until a live one turns up.
    while (!object && !pool->idle.empty()) {
        object = pool->idle.back();
        pool->idle.pop_back();
    }
    if (!object) object = Engine::Scene::Instantiate(pool->source);

    // A lent object dies unreturned when what it hangs under is destroyed.
    std::erase(pool->_activeObjects, nullptr);
    pool->_activeObjects.emplace_back(object);
    object->SetActive(true);
    return object;
}

void ObjectPoolManager::Release(std::string_view key, SceneObject* object) {
    Pool* pool = FindPool(key);
    if (!object || !pool || std::erase(pool->_activeObjects, object) == 0) return;

    object->SetActive(false);
    object->SetParent(nullptr);
    if (std::ssize(pool->idle) < pool->maxCount)
        pool->idle.emplace_back(object);
    else
        object->Destroy();
}

void ObjectPoolManager::Release(std::string_view key, Component* component) {
    if (component) Release(key, component->Object());
}

void ObjectPoolManager::ReleaseAll(std::string_view key) {
    Pool* pool = FindPool(key);
    if (!pool) return;
    // Loops over a copy, because Release erases from the active list.
    for (SceneObject* object : std::vector(pool->_activeObjects)) Release(key, object);
    pool->_activeObjects.clear();
}

std::string ObjectPoolManager::GetKeyString(SaveCategories category, int typeValue) {
    const auto entryOf = [typeValue](const auto& keys) {
        return typeValue >= 0 && typeValue < std::ssize(keys) ? keys[typeValue] : "";
    };
    if (category == SaveCategories::Furniture) return entryOf(StringConstant::ObjectPoolKeys::FURNITURE_TYPES);
    if (category == SaveCategories::FurnitureBox) return entryOf(StringConstant::ObjectPoolKeys::BOX_TYPES);
    return {};
}

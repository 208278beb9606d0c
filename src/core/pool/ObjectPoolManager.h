#pragma once

#include <map>
#include <string>

#include "core/common/Enums.h"
#include "core/game/Singleton.h"

/// One row of the pool table.
struct PoolObjectData {
    void Describe(Fields& fields);

    std::string key;
    Engine::Template template_;
    /// Made at start-up.
    int initialCount = 0;
    /// The most idle objects kept; any further one that comes back is destroyed.
    int maxCount = 1;
};

/// Lends out reusable objects by key. There is no limit to what is lent: an empty pool makes another.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    struct Pool {
        Engine::Template source;
        int maxCount = 1;
        /// Inactive and without a parent; the last one is lent first.
        std::vector<Ref<SceneObject>> idle;
        /// Lent out.
        std::vector<Ref<SceneObject>> _activeObjects;
    };

    void InitializePools();

    /// The T (a component, or `SceneObject`) of an object that is now active and under `parent`, its world pose as
    /// it was. Null for an unknown key and when the object has no T.
    template <class T>
    T* Get(std::string_view key, SceneObject* parent = nullptr) {
        SceneObject* object = Lend(key);
        if (!object) return nullptr;
        T* wanted = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            wanted = object;
        else
            wanted = object->Get<T>();

        if (wanted)
            object->SetParent(parent);
        else
            Release(key, object);
        return wanted;
    }

    /// Ignores what that pool has not lent, so giving something back twice is harmless.
    void Release(std::string_view key, SceneObject* object);
    void Release(std::string_view key, Component* component);
    void ReleaseAll(std::string_view key);

    /// The pool key of a furniture type or a furniture box; empty for anything else.
    static std::string GetKeyString(SaveCategories category, int typeValue);

    const std::map<std::string, Pool, std::less<>>& Pools() const { return _pools; }

    void Describe(Fields& fields) override;

private:
    void CreatePool(const PoolObjectData& row);
    Pool* FindPool(std::string_view key);
    SceneObject* Lend(std::string_view key);

    std::vector<PoolObjectData> _data;
    std::map<std::string, Pool, std::less<>> _pools;
};

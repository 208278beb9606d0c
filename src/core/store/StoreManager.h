#pragma once

#include "core/game/Singleton.h"
#include "core/store/Store.h"

class InteractableObject;

/// The way to the `Store`, and the one place where objects enter and leave its registry.
class StoreManager : public Singleton<StoreManager> {
public:
    /// Only the first call counts.
    void Init();

    ::Store* Store() const { return _store; }

    /// Registers the object under a new id of its type, or unregisters it and sets its id to -1. The type is its
    /// `FurnitureType`, `IngredientType`, `FoodType` or `BoxType`, as the category says.
    template <Engine::NamedEnum E>
    void ManageObjectOnDictionary(E type, SaveCategories category, InteractableObject* object, bool isAdd) {
        if (isAdd)
            Register(static_cast<int>(type), category, object, std::nullopt);
        else
            Unregister(static_cast<int>(type), category, object);
    }

    /// Registers a re-created object under its saved id.
    template <Engine::NamedEnum E>
    void AddSaveableObject(E type, SaveCategories category, InteractableObject* object, int uniqueID) {
        if (category != SaveCategories::Ingredient) Register(static_cast<int>(type), category, object, uniqueID);
    }

    void Describe(Fields& fields) override;

private:
    void Register(int type, SaveCategories category, InteractableObject* object, std::optional<int> savedId);
    void Unregister(int type, SaveCategories category, InteractableObject* object);

    Ref<::Store> _store;
    bool _isInit = false;
};

#pragma once

#include "core/common/Enums.h"
#include "core/game/Singleton.h"
#include "core/save/SaveableStorage.h"

class Furniture;
class FurnitureBox;
class IngredientBox;
class InteractableObject;

/// Keeps furniture and boxes from one run to the next: a record under "Furniture_6_0" (class, type, id) for each
/// object, beside its type's id generator under "Furniture_6".
class SaveManager : public Singleton<SaveManager> {
public:
    /// Reads the player's record and re-creates every saved object. What cannot be read is passed over.
    void LoadAllData();
    void LoadPlayerData();
    /// Writes the player's record; `isSave` also saves the store.
    void SavePlayerSettings(bool isSave = true);

    void SaveFurniture(Furniture* furniture);
    void SaveFurnitureBox(FurnitureBox* box, bool isSave = false);
    void SaveIngredientBox(IngredientBox* box, bool isSave = false);
    /// Has every registered object of the category save itself.
    void SaveCategory(SaveCategories category);

    /// Unregisters it and deletes its record. Furniture and furniture boxes also go back to their pools.
    void DeleteObejct(SaveCategories category, InteractableObject* object);
    /// All furniture, or all furniture boxes.
    void DeleteCategory(SaveCategories category);

    void Describe(Fields& fields) override;

private:
    const SaveableStorage* _saveableStorage = nullptr;
    SaveableStorage::Table _templates;
};

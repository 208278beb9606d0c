/*
 * Writes the player's record, furniture and boxes to the settings store, and takes objects out of
 * the game again. Each object save builds a short-lived SavedType, which joins the settings key,
 * the registry's id generator and the record text, so an object must have its id before it is
 * saved. Deletion releases the object first, then takes it out of the store's dictionaries, and
 * last frees its id and deletes its record. These writes go through Settings::SetString;
 * Settings::Save is a separate step that the isSave flags ask for.
 */
#include "core/save/SaveManager.h"

#include <cmath>

#include "core/common/StringConstant.h"
#include "core/game/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/save/PlayerSaveableData.h"
#include "core/save/SavedType.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "engine/storage/Settings.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/Dismantle.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "player/PlayerData.h"

using StringConstant::SaveDataKeys::PlayerDataKey;

namespace {

PlayerSaveableData* PlayerRecord() {
    Player* player = GameManager::Instance()->Player();
    return player ? player->PlayerSaveableData() : nullptr;
}

/// A copy, so that the caller may unregister them.
std::vector<InteractableObject*> RegisteredObjects(SaveCategories category) {
    const Store& store = *StoreManager::Instance()->Store();
    std::vector<InteractableObject*> objects;
    const auto collect = [&](const auto& byId) {
        for (const auto& [id, object] : byId) objects.push_back(object.Get());
    };
    // Furniture is grouped by type, so every group is walked, while a box category reads a single
    // entry. That entry must exist in the store even when it holds no boxes. Any other category
    // gives an empty list.
    if (category == SaveCategories::Furniture)
        for (const auto& [type, byId] : store.FurnitureTypeDict) collect(byId);
    if (category == SaveCategories::FurnitureBox) collect(*store.BoxTypeDict.Find(BoxType::FurnitureBox));
    if (category == SaveCategories::IngredientBox) collect(*store.BoxTypeDict.Find(BoxType::IngredientBox));
    return objects;
}

template <class Type>
void Retire(SaveCategories category, Type type, const SavedType& saved, InteractableObject* object) {
    // Read before the object leaves the registry, so that the record is deleted under the id it
    // was registered with.
    const int id = object->Id();
    StoreManager::Instance()->ManageObjectOnDictionary(type, category, object, false);
    saved.Delete(id);
}

} // namespace

void SaveManager::Describe(Fields& fields) {
    fields("_saveableStorage", _saveableStorage);
}

void SaveManager::LoadPlayerData() {
    PlayerSaveableData* record = PlayerRecord();
    if (!record) return;
    // Kept as the fallback, because the stored record overwrites it next.
    const float sensitivity = record->Sensitivity();
    record->OverwriteFromJson(Engine::Settings::GetString(PlayerDataKey));
    // A look speed that the settings panel could not have set would turn the view backwards or spin it.
    const ::PlayerData* tuning = GameManager::Instance()->Player()->PlayerData();
    const float stored = record->Sensitivity();
    // Both limits are themselves allowed. NaN fails every comparison and would pass the range
    // test, hence the separate check for finite values, which is the only one made without tuning
    // data.
    if (!std::isfinite(stored) || (tuning && (stored < tuning->MinSensitivity() || stored > tuning->MaxSensitivity())))
        record->SetSensitivity(sensitivity);
    // Comes after the look speed is settled, so that a record written back here already holds the
    // accepted value.
    if (!record->ValidateValues()) SavePlayerSettings(true);
}

void SaveManager::SavePlayerSettings(bool isSave) {
    const PlayerSaveableData* record = PlayerRecord();
    if (!record) return;
    Engine::Settings::SetString(PlayerDataKey, record->ToJson());
    if (isSave) Engine::Settings::Save();
}

// Has no flag to save the store, unlike the box versions: the caller sees to that.
void SaveManager::SaveFurniture(Furniture* furniture) {
    SavedType(furniture->Type()).Write(furniture->Id(), furniture->StorableFurnitureData().ToJson());
}

void SaveManager::SaveFurnitureBox(FurnitureBox* box, bool isSave) {
    SavedType(SaveCategories::FurnitureBox, box->Type()).Write(box->Id(), box->Data().GetJson());
    if (isSave) Engine::Settings::Save();
}

void SaveManager::SaveIngredientBox(IngredientBox* box, bool isSave) {
    SavedType(SaveCategories::IngredientBox, box->Type()).Write(box->Id(), box->Data().GetJson());
    if (isSave) Engine::Settings::Save();
}

void SaveManager::SaveCategory(SaveCategories category) {
    // An object that is not ISaveable is passed over.
    for (InteractableObject* object : RegisteredObjects(category))
        if (auto* saveable = dynamic_cast<ISaveable*>(object)) saveable->Save();
}

// The category picks the static_cast, so it must match the object's real class.
void SaveManager::DeleteObejct(SaveCategories category, InteractableObject* object) {
    if (category == SaveCategories::Furniture) {
        auto* piece = static_cast<Furniture*>(object);
        // The area is reached through the piece, so its side of the link is cleared before the
        // piece forgets it.
        if (FurnitureArea* area = piece->FurnitureArea()) area->SetFurniture(nullptr);
        piece->SetFurnitureArea(nullptr);
        Dismantle(*piece);
        // Type and id are still read from the piece here, so Dismantle must leave both intact.
        Retire(category, piece->Type(), SavedType(piece->Type()), piece);
    } else if (category == SaveCategories::FurnitureBox || category == SaveCategories::IngredientBox) {
        auto* box = static_cast<Box*>(object);
        // An ingredient box has no pool key here: it goes back by itself, after its flight into the trash can.
        const std::string key = ObjectPoolManager::GetKeyString(category, static_cast<int>(box->Type()));
        ObjectPoolManager::Instance()->Release(key, box);
        Retire(category, box->Type(), SavedType(category, box->Type()), box);
    }
}

void SaveManager::DeleteCategory(SaveCategories category) {
    if (category != SaveCategories::Furniture && category != SaveCategories::FurnitureBox) return;
    for (InteractableObject* object : RegisteredObjects(category)) DeleteObejct(category, object);
}

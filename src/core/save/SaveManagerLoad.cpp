// The half of SaveManager that re-creates the saved objects at start-up.

#include "core/pool/ObjectPoolManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SavedType.h"
#include "core/store/StoreManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"

namespace {

/// Loads the type's generator and the record of each id in use. An id whose record is missing or cannot be read
/// is freed.
template <class Record>
std::vector<std::pair<int, Record>> ReadRecords(const SavedType& saved) {
    // Must come before the ids are listed: it replaces the registry's generator, and the loop
    // below walks the stored one's ids.
    saved.LoadGenerator();
    std::vector<std::pair<int, Record>> records;
    // The list is a copy, so Delete may change the generator during the walk. With ids 0 and 3 in
    // use and record 3 unreadable, 3 goes to the back of the free ids and only record 0 is
    // returned.
    for (int id : saved.Generator().UsingKeysList()) {
        if (auto record = Record::FromJson(saved.Read(id)))
            records.emplace_back(id, std::move(*record));
        else
            saved.Delete(id);
    }
    return records;
}

void RestoreFurniture(FurnitureType type, int id, const StorableFurnitureData& record, FurnitureArea* area) {
    const std::string key = ObjectPoolManager::GetKeyString(SaveCategories::Furniture, static_cast<int>(type));
    auto* piece = ObjectPoolManager::Instance()->Get<Furniture>(key);
    // Without a pooled piece the record and its id stay as they are, so the furniture is not lost
    // from the saved game.
    if (!piece) return;
    piece->SetStorableFurnitureData(record);
    piece->Load(record);
    // Registered under its stored id, the number that ends its record's key, rather than a new
    // one.
    StoreManager::Instance()->AddSaveableObject(type, SaveCategories::Furniture, piece, id);
    area->SetFurnitureWithOffset(piece);
}

void LoadFurniture(FurnitureType type) {
    // Pieces without a usable area wait until the others are placed. Placed at once, a piece whose
    // area is gone could take the spot that a later record names as its own.
    std::vector<std::pair<int, StorableFurnitureData>> homeless;
    for (const auto& [id, record] : ReadRecords<StorableFurnitureData>(SavedType(type))) {
        FurnitureArea* area = AreaManager::Instance()->GetFurnitureArea(type, record.ParentId);
        if (area && area->CheckPlaceableArea(type))
            RestoreFurniture(type, id, record, area);
        else
            homeless.emplace_back(id, record);
    }
    // With no area left, a piece stays in the saved game, unloaded, until one is free.
    for (const auto& [id, record] : homeless)
        if (FurnitureArea* area = AreaManager::Instance()->GetEmptyArea(type)) RestoreFurniture(type, id, record, area);
}

void LoadIngredientBoxes(BoxType type) {
    constexpr auto CATEGORY = SaveCategories::IngredientBox;
    for (const auto& [id, record] : ReadRecords<IngredientBoxData>(SavedType(CATEGORY, type))) {
        // The pool key comes from the record, so boxes of one type may come from different pools.
        // With no box to be had, the record is kept and the next one is tried.
        auto* box = ObjectPoolManager::Instance()->Get<IngredientBox>(record.GetKeyString());
        if (!box) continue;
        StoreManager::Instance()->AddSaveableObject(type, CATEGORY, box, id);
        box->LoadBox(record);
    }
}

void LoadFurnitureBoxes(BoxType type) {
    constexpr auto CATEGORY = SaveCategories::FurnitureBox;
    // One key serves every record here, because it depends on the box type alone.
    const std::string key = ObjectPoolManager::GetKeyString(CATEGORY, static_cast<int>(type));
    for (const auto& [id, record] : ReadRecords<FurnitureBoxData>(SavedType(CATEGORY, type))) {
        auto* box = ObjectPoolManager::Instance()->Get<FurnitureBox>(key);
        if (!box) continue;
        StoreManager::Instance()->AddSaveableObject(type, CATEGORY, box, id);
        box->Load(record);
    }
}

} // namespace

void SaveManager::LoadAllData() {
    // Copies the asset's table; without an asset the templates stay as they were.
    if (_saveableStorage) _templates = _saveableStorage->templates;
    LoadPlayerData();

    // Furniture first: a box may belong in a fridge.
    for (FurnitureType type : Engine::EnumValues<FurnitureType>())
        if (type != FurnitureType::None) LoadFurniture(type);
    // Each box category is read under two box types, since the type is part of the settings key.
    for (BoxType type : {BoxType::Default, BoxType::IngredientBox}) LoadIngredientBoxes(type);
    for (BoxType type : {BoxType::Default, BoxType::FurnitureBox}) LoadFurnitureBoxes(type);
}

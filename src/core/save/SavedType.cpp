#include "core/save/SavedType.h"

#include <fmt/format.h>

#include "core/store/StoreManager.h"
#include "engine/storage/Settings.h"

namespace Settings = Engine::Settings;

SavedType::SavedType(FurnitureType type)
    : _key(fmt::format("Furniture_{}", static_cast<int>(type))),
      _generator(StoreManager::Instance()->Store()->FurnitureUniqueKeyDict[type]) {}

SavedType::SavedType(SaveCategories boxCategory, BoxType type)
    : _key(fmt::format("{}_{}", Engine::EnumName(boxCategory), static_cast<int>(type))),
      _generator(StoreManager::Instance()->Store()->BoxUniqueKeyDict[type]) {}

void SavedType::LoadGenerator() const {
    _generator = UniqueKeyGenerator::FromJson(Settings::GetString(_key)).value_or(UniqueKeyGenerator());
}

std::string SavedType::Read(int id) const {
    return Settings::GetString(RecordKey(id));
}

void SavedType::Write(int id, std::string_view record) const {
    Settings::SetString(_key, _generator.ToJson());
    Settings::SetString(RecordKey(id), record);
}

void SavedType::Delete(int id) const {
    _generator.FreeKey(id);
    Settings::SetString(_key, _generator.ToJson());
    Settings::DeleteKey(RecordKey(id));
}

std::string SavedType::RecordKey(int id) const {
    return fmt::format("{}_{}", _key, id);
}

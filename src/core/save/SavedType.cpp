/*
 * Maps one type of saved object to its settings keys and keeps its id generator stored beside its
 * records. The generator is a reference into the store's dictionaries, so each SavedType of a type
 * changes the same one.
 */
#include "core/save/SavedType.h"

#include <fmt/format.h>

#include "core/store/StoreManager.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"

namespace Settings = Engine::Settings;

UniqueKeyGenerator StoredGenerator(const std::string& key) {
    const std::string text = Settings::GetString(key);
    // A JSON object without the list would still parse, as a generator with no ids in use, so the
    // name is looked for as well.
    if (auto stored = UniqueKeyGenerator::FromJson(text); stored && text.find("_usingKeysList") != text.npos)
        return *stored;

    std::vector<int> ids;
    // For "Furniture_6" the key "Furniture_6_3" yields id 3; the added underscore keeps
    // "Furniture_60" out.
    for (const std::string& other : Settings::Keys())
        if (other.starts_with(key + '_'))
            if (auto id = Engine::ParseInt(std::string_view(other).substr(key.size() + 1))) ids.push_back(*id);
    // FromJson starts with 0 to 9 free and drops those listed as in use.
    return UniqueKeyGenerator::FromJson(fmt::format(R"({{"_usingKeysList":[{}]}})", fmt::join(ids, ","))).value();
}

SavedType::SavedType(FurnitureType type)
    : _key(fmt::format("Furniture_{}", static_cast<int>(type))),
      _generator(StoreManager::Instance()->Store()->FurnitureUniqueKeyDict[type]) {}

SavedType::SavedType(SaveCategories boxCategory, BoxType type)
    : _key(fmt::format("{}_{}", Engine::EnumName(boxCategory), static_cast<int>(type))),
      _generator(StoreManager::Instance()->Store()->BoxUniqueKeyDict[type]) {}

void SavedType::LoadGenerator() const {
    _generator = StoredGenerator(_key);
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

/*
 * Gives the player a folder of editable tables and fills DataBase from it. LoadAllData first
 * copies in the bundled tables that the folder lacks, then parses each file whose name is a known
 * record type. Failures end in a warning, so start-up goes on with whatever could be loaded.
 */
#include "core/data/StaticsManager.h"

#include <fmt/format.h>

#include "core/data/DataBase.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace Statics {
namespace {

namespace Files = Engine::Files;

constexpr std::string_view FOLDER = "CSV";
constexpr const char* ENDING = ".csv";

struct TableType {
    std::string_view name;
    void (*parse)(std::string_view);
};

// Ties a file's name, without its ending, to the parser for its record type. A new table needs a
// row here, or its file is skipped.
constexpr TableType TABLE_TYPES[] = {
    {"RecipeData", &DataBase::Parse<RecipeData>},
    {"IngredientData", &DataBase::Parse<IngredientData>},
    {"FurnitureData", &DataBase::Parse<FurnitureData>},
    {"FurnitureVariantsData", &DataBase::Parse<FurnitureVariantsData>},
    {"CustomerData", &DataBase::Parse<CustomerData>},
    {"LevelData", &DataBase::Parse<LevelData>},
    {"Locale", &DataBase::Parse<Locale>},
};

// A table that cannot be read, for whatever reason, costs that table and nothing more.
void LoadTable(const TableType& type, const std::string& file) {
    try {
        const auto text = Files::Read(file);
        if (!text) return Engine::Warn(fmt::format("{}: cannot be read", file));
        type.parse(*text);
    } catch (const std::exception& error) {
        // Records from the lines before the bad one are already in DataBase and stay there.
        Engine::Warn(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace

std::string StaticsManager::CSV_FOLDER_PATH() {
    return Files::Join(Engine::Platform::DataFolder(), FOLDER);
}

void StaticsManager::LoadAllData() {
    // Copying comes first: on a first run the folder is empty, and loading would find nothing.
    CopyFilesToPersistentDataPath();
    LoadDataFromPersistentPath();
}

void StaticsManager::CopyFilesToPersistentDataPath() {
    const std::string folder = CSV_FOLDER_PATH();
    if (!Files::FolderExists(folder) && !Files::CreateFolder(folder)) {
        return Engine::Warn(fmt::format("{}: cannot be created", folder));
    }
    for (const std::string& asset : Engine::Resources::List(FOLDER, ENDING)) {
        // Keeps what follows the last slash: CSV/Locale becomes Locale.csv in the folder. Without
        // a slash, rfind gives npos, adding 1 wraps it to 0, and the whole name is kept.
        const std::string target = Files::Join(folder, asset.substr(asset.rfind('/') + 1) + ENDING);
        // An existing file ends the test before the write, so the player's changes survive.
        if (Files::Exists(target) || Files::Write(target, Engine::Resources::Bytes(asset + ENDING))) continue;
        return Engine::Warn(fmt::format("{}: cannot be written", target));
    }
}

void StaticsManager::LoadDataFromPersistentPath() {
    const std::string folder = CSV_FOLDER_PATH();
    for (const std::string& name : Files::List(folder, ENDING)) {
        const auto* type = std::ranges::find(TABLE_TYPES, name, &TableType::name);
        if (type != std::end(TABLE_TYPES)) LoadTable(*type, Files::Join(folder, name + ENDING));
    }
}

} // namespace Statics

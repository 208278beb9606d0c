#pragma once

#include <string>

namespace Statics {

/// Loads the tables into `DataBase` from the player's own copies, which are made on the first run and never replaced.
class StaticsManager {
public:
    static void LoadAllData();

    /// Where the copies are kept.
    static std::string CSV_FOLDER_PATH();

private:
    static void CopyFilesToPersistentDataPath();
    static void LoadDataFromPersistentPath();
};

} // namespace Statics

/*
 * Holds the settings in memory and carries changes to the database in batches. Open takes the
 * folder lock, loads the values and must come before the other calls. Setters and deletions alter
 * the map and note the key in a set of changed keys; Commit hands that set to the database and
 * empties it once the write has succeeded. After a failure the set stays, so nothing is lost while
 * the disk refuses.
 */
#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/app/Platform.h"
#include "engine/base/Error.h"
#include "engine/base/Static.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"

namespace Engine::Settings {
namespace {

namespace fs = std::filesystem;

/// A disk that has just refused is not asked again every frame.
constexpr int CommitsBetweenTries = 30;

/// Keeps a second game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    // The lock belongs to one open descriptor, so a copy is forbidden: it would close the same
    // descriptor twice.
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (_file >= 0) close(_file);
    }

    void Take(const std::string& folder) {
        Files::CreateFolder(folder);
        // O_CLOEXEC keeps the descriptor out of programs the game starts; one that inherited it
        // would hold the lock after the game has ended. A folder that could not be made shows up
        // here as a failed open.
        _file = open(Files::Join(folder, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (_file < 0) throw Error(fmt::format("cannot write to the data folder {}: {}", folder, std::strerror(errno)));
        // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for the other game
        // to end.
        if (flock(_file, LOCK_EX | LOCK_NB) != 0)
            throw Error("another game is already using the data folder " + folder);
    }

private:
    // Negative while no lock file is open, which the destructor checks.
    int _file = -1;
};

// Members are destroyed in reverse order, so the database is closed while the folder is still
// locked.
struct Store {
    FolderLock lock;
    SettingsDatabase database;
    StoredValues values;
    // Keys whose state on disk is out of date. One that is no longer in the values stands for a
    // deletion.
    std::set<std::string> changed;
    /// Off after `DeleteAllForNextStart`: whatever is still to be committed is then a deletion.
    bool keepsWrites = true;
    // Set from the first failed commit to the next good one, so the player is told once per run of
    // failures.
    bool failing = false;
    int commitsUntilTry = 0;
};

// The pointer leads into the map and is valid until that key is erased.
const StoredValue* Find(std::string_view key) {
    const StoredValues& values = Static<Store>().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Set(std::string_view key, StoredValue value) {
    // Writing the same value again costs no commit. The type counts too: the integer 5 and the
    // text "5" differ.
    if (const StoredValue* old = Find(key); old && *old == value) return;
    Static<Store>().values.insert_or_assign(std::string(key), std::move(value));
    if (Static<Store>().keepsWrites) Static<Store>().changed.emplace(key);
}

/// Returns its new name.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // The first damaged file gets the ending ".damaged", the next ones ".damaged-2", ".damaged-3"
    // and so on, so no earlier copy is overwritten.
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file, n);
    // The log goes first: left behind, it would be replayed into the new file.
    for (const char* ending : {"-wal", "-shm", ""}) {
        std::error_code error;
        // The log keeps its ending behind the new name, which is where SQLite looks for it when
        // the copy is opened.
        if (fs::exists(file + ending)) fs::rename(file + ending, aside + ending, error);
        if (error) throw Error(fmt::format("{} is damaged and cannot be moved aside: {}", file, error.message()));
    }
    return fs::path(aside).filename();
}

} // namespace

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Static<Store>().values) keys.push_back(entry.first);
    return keys;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const StoredValue* value = Find(key);
    if (!value) return std::string(fallback);
    const auto* text = std::get_if<std::string>(value);
    return text ? *text : std::to_string(std::get<int64_t>(*value));
}

int GetInt(std::string_view key, int fallback) {
    // Going through the text lets a number stored as a string read the same as one stored as an
    // integer.
    return ParseInt(GetString(key)).value_or(fallback);
}
bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) != 0;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}
void SetBool(std::string_view key, bool value) {
    SetInt(key, value);
}

void DeleteKey(std::string_view key) {
    // A key that was not there leaves nothing to commit.
    if (Static<Store>().values.erase(std::string(key)) && Static<Store>().keepsWrites)
        Static<Store>().changed.emplace(key);
}

void DeleteAll() {
    // Keys returns a copy, so erasing from the map does not disturb this loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void DeleteAllForNextStart() {
    // The deletion has to come before the flag is cleared, or its keys would not be noted for the
    // next commit.
    DeleteAll();
    Static<Store>().keepsWrites = false;
}

void Save() {
    Static<Store>().commitsUntilTry = 0;
}

void Open(const std::string& dataFolder) {
    Store& store = Static<Store>();
    // The lock comes first, so that a second game neither reads the database nor moves it aside.
    store.lock.Take(dataFolder);
    std::string file = Files::Join(dataFolder, "settings.db");
    auto outcome = store.database.Open(file, store.values);
    if (outcome == SettingsDatabase::Outcome::Damaged) {
        Platform::TellPlayer(fmt::format("The saved game was damaged. It is kept as {} in the data folder; {}.",
                                         MoveAside(file),
                                         store.values.empty() ? "a new game begins" : "what could be read is loaded"));
        // The new file is empty, so each rescued value counts as changed and is written by the
        // commit below.
        for (const auto& entry : store.values) store.changed.insert(entry.first);
        // The fresh file has no table to read, so the rescued values stay in the map as they are.
        outcome = store.database.Open(file, store.values);
    }
    if (outcome != SettingsDatabase::Outcome::Done)
        throw Error(fmt::format("cannot open {}: {}", file, store.database.Problem()));
    Commit();
}

bool Commit() {
    Store& store = Static<Store>();
    if (store.changed.empty()) return true;
    // After a failure the count is 30: the next 30 calls with changes waiting return here and the
    // 31st tries again. Save sets it to 0, so the next call tries.
    if (store.commitsUntilTry-- > 0) return false;

    // The values in memory may have been written since the store stopped keeping them.
    bool written = store.database.Write(store.changed, store.keepsWrites ? store.values : StoredValues{});
    if (written) store.changed.clear();
    if (!written && !store.failing)
        Platform::TellPlayer(
            fmt::format("Progress cannot be saved ({}). The game keeps trying.", store.database.Problem()));
    store.failing = !written;
    store.commitsUntilTry = written ? 0 : CommitsBetweenTries;
    return written;
}

} // namespace Engine::Settings

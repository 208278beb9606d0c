/*
 * Reads and writes the settings table through SQLite. Open reads whatever it can, then checks the
 * file, and prepares the two statements that WriteKey uses; Write must follow a successful Open.
 * Results pass through Succeeded, which records the code and text of a failure for Open's verdict
 * and for Problem.
 */
#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// The text is fetched before its length because fetching may convert the value and so change its
// size. The length also preserves zero bytes inside the text.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int place, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the string must stay alive and unchanged
    // until the statement has been stepped.
    sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

} // namespace

SettingsDatabase::Outcome SettingsDatabase::Open(const std::string& file, StoredValues& values) {
    bool opened = Succeeded(sqlite3_open(file.c_str(), &_db));
    // Until the file has proved sound nothing may be folded into it, and a cut-off one is read as far as it goes.
    if (opened) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The chain stops at its first failure, and the order matters. Reading precedes the integrity
    // check so that a damaged file still yields its readable rows, and the check precedes the
    // steps that may write. writable_schema lets SQLite go on with a schema it finds faulty. The
    // last test turns a file opened read-only into a failure now instead of at the first commit.
    bool ready =
        opened && Run("PRAGMA writable_schema = ON") && ReadAll(values) && Run("PRAGMA writable_schema = OFF") &&
        IsSound() && Run("PRAGMA journal_mode = WAL") && Run("PRAGMA synchronous = NORMAL") &&
        Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") &&
        Succeeded(sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO settings VALUES(?, ?)", -1, &_put, nullptr)) &&
        Succeeded(sqlite3_prepare_v2(_db, "DELETE FROM settings WHERE key = ?", -1, &_delete, nullptr)) &&
        Succeeded(sqlite3_db_readonly(_db, "main") ? SQLITE_READONLY : SQLITE_OK);
    if (ready) {
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return Outcome::Done;
    }
    // Needed even if sqlite3_open failed, since that still hands out a handle. It leaves the
    // recorded code alone for the verdict below.
    Close();
    // SQLITE_ERROR counts as damage because a settings table without the expected columns reports
    // it. Other codes, such as a busy or unopenable file, say nothing against the contents, so the
    // file is not to be moved aside.
    return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_ERROR ? Outcome::Damaged
                                                                                      : Outcome::Failed;
}

// Statements go first, since sqlite3_close refuses while one is open. The pointers become null,
// which SQLite accepts, so a second call does nothing.
void SettingsDatabase::Close() {
    sqlite3_finalize(std::exchange(_put, nullptr));
    sqlite3_finalize(std::exchange(_delete, nullptr));
    sqlite3_close(std::exchange(_db, nullptr));
}

// A success does not clear the last failure, so the code and text are meaningful only after a call
// that failed.
bool SettingsDatabase::Succeeded(int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE) return true;
    _code = code;
    _problem = sqlite3_errstr(code);
    return false;
}

bool SettingsDatabase::Run(const char* sql) {
    return Succeeded(sqlite3_exec(_db, sql, nullptr, nullptr, nullptr));
}

bool SettingsDatabase::ReadAll(StoredValues& values) {
    sqlite3_stmt* row = nullptr;
    int code = sqlite3_prepare_v2(_db, "SELECT key, value FROM settings", -1, &row, nullptr);
    // A new file has no table yet.
    if (code == SQLITE_ERROR && std::string_view(sqlite3_errmsg(_db)).starts_with("no such table")) return true;
    if (!Succeeded(code)) return false;
    // Rows read before a fault stay in the values; that is how a damaged file is partly rescued.
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        // The type is asked for first because it is undefined once the value has been converted to
        // text. Reals and blobs are kept as text; a NULL counts as no value.
        int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER)
            values[TextAt(row, 0)] = int64_t{sqlite3_column_int64(row, 1)};
        else if (type != SQLITE_NULL)
            values[TextAt(row, 0)] = TextAt(row, 1);
    }
    sqlite3_finalize(row);
    return Succeeded(code);
}

// The check gives the single row "ok" or a description of a problem. For the latter the callback
// returns 1, sqlite3_exec ends with SQLITE_ABORT, and that is recorded as corruption.
bool SettingsDatabase::IsSound() {
    auto isNotOk = [](void*, int, char** columns, char**) { return std::string_view(columns[0]) == "ok" ? 0 : 1; };
    int code = sqlite3_exec(_db, "PRAGMA integrity_check(1)", isNotOk, nullptr, nullptr);
    return Succeeded(code == SQLITE_ABORT ? SQLITE_CORRUPT : code);
}

bool SettingsDatabase::Write(const std::set<std::string>& keys, const StoredValues& values) {
    if (Run("BEGIN IMMEDIATE") && std::ranges::all_of(keys, [&](const auto& key) { return WriteKey(key, values); }) &&
        Run("COMMIT"))
        return true;
    // Bypasses Run so that the recorded problem remains the one that stopped the write. If BEGIN
    // itself failed, there is nothing to roll back and the error is ignored.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SettingsDatabase::WriteKey(const std::string& key, const StoredValues& values) {
    auto entry = values.find(key);
    sqlite3_stmt* statement = entry == values.end() ? _delete : _put;
    BindText(statement, 1, key);
    if (entry != values.end()) {
        if (const auto* text = std::get_if<std::string>(&entry->second))
            BindText(statement, 2, *text);
        else
            sqlite3_bind_int64(statement, 2, std::get<int64_t>(entry->second));
    }
    int code = sqlite3_step(statement);
    // Without the reset the statement could not be bound for the next key. The step's own code is
    // kept and judged afterwards.
    sqlite3_reset(statement);
    return Succeeded(code);
}

} // namespace Engine

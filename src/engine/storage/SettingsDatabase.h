#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

using StoredValue = std::variant<int64_t, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// One open settings.db.
class SettingsDatabase {
public:
    enum class Outcome { Done, Damaged, Failed };

    SettingsDatabase() = default;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase() { Close(); }

    /// Opens or makes the file and reads it. Of a damaged one, `values` gets what could still be read.
    Outcome Open(const std::string& file, StoredValues& values);
    void Close();
    /// All of the keys or none; a key without a value is deleted.
    bool Write(const std::set<std::string>& keys, const StoredValues& values);
    /// Why the last call did not succeed.
    const std::string& Problem() const { return _problem; }

private:
    bool Succeeded(int code);
    bool Run(const char* sql);
    bool ReadAll(StoredValues& values);
    bool IsSound();
    bool WriteKey(const std::string& key, const StoredValues& values);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _delete = nullptr;
    int _code = 0;
    std::string _problem;
};

} // namespace Engine

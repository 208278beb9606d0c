#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The stored key-value settings: settings.db in the data folder. Reads come from memory. All writes of a frame
/// are committed together at its end, so a kill never keeps one of them without the others.
namespace Engine::Settings {

bool HasKey(std::string_view key);
/// Sorted.
std::vector<std::string> Keys();

/// A stored integer reads as its decimal text.
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The fallback also stands in for a value that is no integer.
int GetInt(std::string_view key, int fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetBool(std::string_view key, bool value);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Deletes everything on disk as well, and keeps nothing written after it there: the running game goes on with
/// what it writes, in memory only, and the next start finds an empty store.
void DeleteAllForNextStart();

/// Marks where the game relies on its writes being kept. They go to disk with the rest of the frame's; after a
/// failed commit, this brings the next try forward to this frame.
void Save();

// For the application.

/// Throws an `Error` if the folder cannot be written or another game is using it.
void Open(const std::string& dataFolder);
/// False while writes are still waiting for the disk.
bool Commit();

} // namespace Engine::Settings

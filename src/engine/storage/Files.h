#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files on disk. Nothing here throws: a failure is false, none or an empty list.
namespace Engine::Files {

std::string Join(std::string_view folder, std::string_view name);

bool Exists(const std::string& file);
bool FolderExists(const std::string& folder);
/// With any missing parents.
bool CreateFolder(const std::string& folder);
/// The names, sorted and without the ending, of the folder's files that end so: `List(folder, ".csv")`.
std::vector<std::string> List(const std::string& folder, std::string_view ending);

std::optional<std::string> Read(const std::string& file);
/// Written aside and renamed, so that a kill leaves the whole file or none.
bool Write(const std::string& file, std::string_view bytes);

} // namespace Engine::Files

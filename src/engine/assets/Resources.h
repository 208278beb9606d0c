#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/base/Static.h"

/// The shipped files, by their path below the resource folders.
namespace Engine::Resources {

/// The first folder that holds a file supplies it.
void SetFolders(std::vector<std::string> folders);

/// The place on disk of a file given with its ending, such as "icons/take.svg".
std::optional<std::string> Locate(std::string_view file);
/// All of that file; a missing one is an `Error`.
std::string Bytes(std::string_view file);
/// The paths, sorted and without the ending, of the files in and below a folder: `List("CSV", ".csv")`.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

/// Whether there is a data file at this path, which has no ".json".
bool HasData(std::string_view path);
/// That file, parsed once. A missing or broken one is an `Error`.
Value Data(std::string_view path);

/// The one T made from the data file at `path`, read by `Read` (Fields.h) on first use and kept.
template <class T>
const T* Load(std::string_view path) {
    struct Cache : std::map<std::string, std::unique_ptr<T>, std::less<>> {};
    Cache& cache = Static<Cache>();
    if (auto found = cache.find(path); found != cache.end()) return found->second.get();
    auto asset = std::make_unique<T>();
    Read(Data(path), *asset);
    return cache.emplace(path, std::move(asset)).first->second.get();
}

} // namespace Engine::Resources

/*
 * Finds files by trying the resource folders in order, and keeps each parsed JSON file in one
 * static library. The Values handed out point into that library, whose entries are never replaced
 * or removed here. SetFolders has to come before the first lookup, as without folders nothing is
 * found. Changing the folders later does not touch documents already parsed.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Document {
    Json json;
    DataOrigin origin;
};

struct Library {
    std::vector<std::string> folders;
    // A map's nodes stay where they are as it grows, which keeps the pointers inside handed-out
    // Values valid.
    std::map<std::string, Document, std::less<>> documents;
};

Json Parse(const std::string& file) {
    try {
        return Json::parse(Bytes(file), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        std::string_view reason = error.what();
        // Drops the library's bracketed error id in front and the "last read" excerpt behind,
        // leaving the position and the reason.
        reason.remove_prefix(reason.find("] ") + 2);
        throw Error(file + ": " + std::string(reason.substr(0, reason.find("; last read"))));
    }
}

} // namespace

void SetFolders(std::vector<std::string> folders) {
    Static<Library>().folders = std::move(folders);
}

std::optional<std::string> Locate(std::string_view file) {
    for (const std::string& folder : Static<Library>().folders)
        if (std::string path = Files::Join(folder, file); Files::Exists(path)) return path;
    return std::nullopt;
}

std::string Bytes(std::string_view file) {
    auto path = Locate(file);
    auto bytes = path ? Files::Read(*path) : std::nullopt;
    if (!bytes) throw Error(std::string(file) + ": this resource is missing or unreadable");
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    // The set sorts the paths and merges a file that several folders supply.
    std::set<std::string> paths;
    for (const fs::path root : Static<Library>().folders) {
        // A resource folder without this subfolder sets the code and gives an empty walk instead
        // of throwing, so the others still count.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            if (entry.path().extension() == ending)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

bool HasData(std::string_view path) {
    return Static<Library>().documents.contains(path) || Locate(std::string(path) + ".json");
}

Value Data(std::string_view path) {
    auto& documents = Static<Library>().documents;
    auto found = documents.find(path);
    if (found == documents.end()) {
        std::string file = std::string(path) + ".json";
        found = documents.emplace(path, Document{Parse(file), {.file = file}}).first;
        // Set only now, because the JSON was moved into the map and Fail finds places by address.
        // If Parse throws, nothing is stored and the next call tries again.
        found->second.origin.root = &found->second.json;
    }
    return {found->second.json, found->second.origin};
}

} // namespace Engine::Resources

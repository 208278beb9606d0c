/*
 * Wraps the standard file library so that callers get plain results instead of error codes. Paths
 * are plain strings, and reading and writing handle a whole file at once as raw bytes.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Engine::Files {

namespace fs = std::filesystem;

std::string Join(std::string_view folder, std::string_view name) {
    return fs::path(folder) / name;
}

bool Exists(const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool FolderExists(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

bool CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asks the disk, since create_directories also returns false for a folder that was already
    // there.
    return FolderExists(folder);
}

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ending && Exists(entry.path())) names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Read(const std::string& file) {
    std::error_code error;
    auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken makes the read fail, so no half-filled text
    // is returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const std::string& file, std::string_view bytes) {
    std::string aside = file + ".partial";
    std::ofstream stream(aside, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename is
    // decided on.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(aside, file, error);
    if (stream && !error) return true;
    // A failed write leaves the previous file as it was; what goes is the partial one.
    fs::remove(aside, error);
    return false;
}

} // namespace Engine::Files

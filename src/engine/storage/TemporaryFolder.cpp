/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction.
 */
#include "engine/storage/TemporaryFolder.h"

#include <filesystem>

#include "engine/base/Error.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "flattop-XXXXXX") {
    // mkdtemp replaces the X characters in place, so the path then holds the real name.
    if (!mkdtemp(_path.data())) throw Error("cannot make the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine

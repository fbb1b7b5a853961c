/*
 * Has mkdtemp fill in the X's of the stored path in place, so that the destructor removes exactly
 * the folder made.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "qarn-XXXXXX") {
    if (!mkdtemp(path.data())) {
        throw Error(path + ": " + std::strerror(errno));
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine

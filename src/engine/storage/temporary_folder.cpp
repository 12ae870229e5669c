/*
 * Makes the folder on disk in the constructor and deletes it in the destructor, where a failure to
 * delete is swallowed.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "hollow-spire-XXXXXX") {
  // `mkdtemp` replaces the X's in place, so from here on `path` holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace engine

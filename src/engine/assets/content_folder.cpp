/*
 * Finds installed content relative to the running program, whose location it reads from Linux's
 * `/proc/self/exe`.
 */
#include "engine/assets/content_folder.h"

#include <filesystem>

namespace engine {

std::string FindContentFolder(std::string_view installedPath, std::string fallback) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / installedPath;
  // If the link cannot be read, `installed` is merely relative to the working directory, so
  // `error` is checked first.
  return !error && fs::is_directory(installed, error) ? installed.lexically_normal().string() : std::move(fallback);
}

}  // namespace engine

/*
 * Reads a whole folder into a map and writes such a map back, so that a test can keep, change and
 * restore stored data.
 */
#include "support/folder_files.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"

namespace testing {

Files ReadFiles(const std::string& folder) {
  // Without an application there is no engine state, and nothing to flush.
  if (engine::StateStore::Exists()) engine::DataFolder::Flush();
  const engine::Disk disk(folder);
  Files files;
  for (const std::string& name : disk.List()) files[name] = disk.Read(name).value();
  return files;
}

void SetFiles(const std::string& folder, const Files& files) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [name, contents] : files) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // Names may hold folders, as "saves/SI.json" does, and a stream does not create them.
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }
}

}  // namespace testing

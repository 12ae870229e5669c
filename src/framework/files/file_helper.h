#pragma once

#include <optional>
#include <string>

#include "engine/storage/data_folder.h"

namespace Brimsel {

/// Whole text files of the data folder, plain or encrypted, with all the guarantees of `engine::DataFolder`.
class FileHelper {
 public:
  /// The start-up hook: from now on the player is told of the first write that fails.
  static void BeforeSceneLoad();

  static void SaveFile(const std::string& directory, const std::string& file, const std::string& content, bool encrypt);
  /// Nothing when there is no such file. A text that `isSound` refuses is set aside for the file's last good copy, with
  /// a warning; whether losing it is an error, when no good copy is left, is for the caller to say.
  static std::optional<std::string> LoadFile(const std::string& directory, const std::string& file, bool decrypt,
                                             const engine::DataFolder::Check& isSound = {});
  static bool IsFileExist(const std::string& directory, const std::string& file);
  static void DeleteFile(const std::string& directory, const std::string& file);
  static void ClearDocumentFolder() { engine::DataFolder::RemoveAll(); }
};

}  // namespace Brimsel

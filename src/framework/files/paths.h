#pragma once

#include <string>

#include "engine/storage/data_folder.h"

namespace Brimsel {

/// The framework's folders. As on a phone, all lie in the one data folder.
class Paths {
 public:
  static std::string RootDirectory() { return engine::DataFolder::Path(); }
  static std::string DocumentsDirectory() { return RootDirectory(); }
  static std::string FlightCacheDirectory() { return Combine(RootDirectory(), "flight"); }

  static std::string Combine(const std::string& directory, const std::string& file) {
    return directory.empty() ? file : directory + "/" + file;
  }
};

}  // namespace Brimsel

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whole numbers and texts under string keys, all in one file. They are committed with the frame that set them, so
/// there is no call to save them. A key that holds the other type answers the default.
class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace engine

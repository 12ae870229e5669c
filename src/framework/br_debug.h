#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Brimsel {

/// The framework's log. Every line begins with a tag that names its area. Only `LogError` writes in every build; all
/// else, `LogErrorFormat` included, writes in debug builds alone. Formats take numbered placeholders: "{0} of {1}".
class BrDebug {
 public:
  static void Log(std::string_view tag, std::string_view log);
  static void LogWarning(std::string_view tag, std::string_view log);
  static void LogError(std::string_view tag, std::string_view log);
  /// A warning that ends with the frame and the time. It also needs the environment's `debugLog`.
  static void Debug(std::string_view tag, std::string_view log);

  static void Log(std::string_view log) { Log({}, log); }
  static void LogWarning(std::string_view log) { LogWarning({}, log); }
  static void LogError(std::string_view log) { LogError({}, log); }

  // For a formatted line without a tag, give the empty tag.
  template <class... Args>
  static void LogFormat(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugBuild()) Log(tag, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugBuild()) LogWarning(tag, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugBuild()) LogError(tag, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void DebugFormat(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugBuild()) Debug(tag, fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  static bool IsDebugBuild();
};

}  // namespace Brimsel

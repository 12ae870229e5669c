#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/scene/hook.h"

namespace engine {

/// A `Failure` is an exception that the engine caught on its way out of a callback.
enum class LogLevel { Info, Warning, Error, Failure };

/// The engine's log, for the main thread. Lines go to standard error unless someone listens to `Lines`.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);

  /// Takes the lines in place of standard error.
  static Hook<LogLevel, std::string_view>& Lines();
  /// Hears of every `Failure`, wherever the lines go.
  static Hook<std::string_view>& Failures();
};

/// Runs `callback`; an exception that leaves it is logged, with `where`, and goes no further.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    Log::Write(LogLevel::Failure, fmt::format("{}: {}", where, failure.what()));
  }
}

}  // namespace engine

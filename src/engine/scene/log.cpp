#include "engine/scene/log.h"

#include <cstdio>

#include "engine/assets/enum_names.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

struct LogListeners {
  Hook<LogLevel, std::string_view> lines;
  Hook<std::string_view> failures;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const bool isRunning = StateStore::Exists();
  if (isRunning && !Lines().IsEmpty()) {
    Lines()(level, line);
  } else {
    std::fputs(fmt::format("[{}] {}\n", EnumName(level), line).c_str(), stderr);
  }
  if (isRunning && level == LogLevel::Failure) Failures()(line);
}

Hook<LogLevel, std::string_view>& Log::Lines() { return State<LogListeners>().lines; }

Hook<std::string_view>& Log::Failures() { return State<LogListeners>().failures; }

}  // namespace engine

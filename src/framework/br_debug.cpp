#include "framework/br_debug.h"

#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "framework/global_context.h"

namespace Brimsel {

void BrDebug::Log(std::string_view tag, std::string_view log) {
  if (IsDebugBuild()) engine::Log::Info("{}> {}", tag, log);
}

void BrDebug::LogWarning(std::string_view tag, std::string_view log) {
  if (IsDebugBuild()) engine::Log::Warning("{}> {}", tag, log);
}

void BrDebug::LogError(std::string_view tag, std::string_view log) { engine::Log::Error("{}> {}", tag, log); }

void BrDebug::Debug(std::string_view tag, std::string_view log) {
  if (!IsDebugBuild() || !GlobalContext::Environment().ShouldLogDebugInfo()) return;
  engine::Log::Warning("{}> {}, #### frame = {}, time = {}s", tag, log, engine::Time::Frame(),
                       float(engine::Time::RealSinceStart()));
}

bool BrDebug::IsDebugBuild() { return GlobalContext::Environment().IsDebugBuild(); }

}  // namespace Brimsel

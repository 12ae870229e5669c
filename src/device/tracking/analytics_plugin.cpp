/*
 * Turns events and dimensions into lines of text and passes them through one gate, which drops
 * them, holds them back or writes them to the sink. Opting out outranks pausing.
 */
#include "device/tracking/analytics_plugin.h"

#include <utility>

#include "engine/scene/log.h"

namespace device {

void AnalyticsPlugin::SetPrivacyOptedOut(bool value) {
  isOptedOut = value;
  if (isOptedOut) heldBack.clear();
}

void AnalyticsPlugin::PauseDataUploading(bool value) {
  isPaused = value;
  // The list is emptied before the loop because Report() adds to it again when `value` is true;
  // the lines then keep their order.
  for (std::string& line : std::exchange(heldBack, {})) Report(std::move(line));
}

void AnalyticsPlugin::TagEvent(const std::string& name, const std::string& attributesJson) {
  if (isDebugging) engine::Log::Info("Analytics: {} {}", name, attributesJson);
  Report(name + " " + attributesJson);
}

void AnalyticsPlugin::SetCustomDimension(int dimension, const std::string& value) {
  Report(fmt::format("dimension {} = {}", dimension, value));
}

void AnalyticsPlugin::Report(std::string line) {
  if (isOptedOut) return;
  if (isPaused) return heldBack.push_back(std::move(line));
  sink.Write(line);
}

}  // namespace device

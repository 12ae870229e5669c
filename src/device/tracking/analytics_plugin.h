#pragma once

#include <string>
#include <vector>

#include "device/sink.h"

namespace device {

/// The analytics service, as the sink "analytics". Events are dropped while the player is opted out, and held back
/// while uploading is paused.
class AnalyticsPlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.localytics.LocalyticsPlugin";

  void SetPrivacyOptedOut(bool value);
  void PauseDataUploading(bool value);
  void SetEnablePushNotification(bool value) { isPushEnabled = value; }
  void TagEvent(const std::string& name, const std::string& attributesJson);
  void SetCustomDimension(int dimension, const std::string& value);
  /// From now on events also go to the engine's log.
  void EnableDebugMode() { isDebugging = true; }

  bool IsOptedOut() const { return isOptedOut; }
  bool IsPaused() const { return isPaused; }
  bool IsPushEnabled() const { return isPushEnabled; }

 private:
  void Report(std::string line);

  Sink sink{"analytics"};
  std::vector<std::string> heldBack;
  bool isOptedOut = false;
  bool isPaused = false;
  bool isPushEnabled = true;
  bool isDebugging = false;
};

}  // namespace device

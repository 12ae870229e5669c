#pragma once

#include <string>
#include <vector>

#include "core/analytics/localytics_base_event.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The bridge to the device's analytics plugin. It applies the player's opt-out, and a gate that lets only the
/// configured countries upload events and get push messages.
class LocalyticsHelper : public Singleton<LocalyticsHelper> {
 public:
  /// The start-up hook.
  static void BeforeSceneLoad();

  void LogEvent(std::string_view eventName, const Palvanteer::AnalyticsAttributes& attributes);
  void OptIn();
  void OptOut();
  void PauseDataUploading(bool isPaused);
  void SetEnablePushNotification(bool enableLocalyticsPushNotification);
  void SetCustomDimension(int dimension, const std::string& value);
  void EnableDebugMode();

 private:
  void InitializeBrimselGeoData();
  void OnCountryKnown(const std::string& countryCode);
  /// Tells the plugin of the gate's stored decisions.
  void ApplyGate();

  /// An empty list allows every country.
  std::vector<std::string> logGeos;
  std::vector<std::string> pushGeos;
};

}  // namespace Brimsel

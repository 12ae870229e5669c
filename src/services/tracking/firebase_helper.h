#pragma once

#include <string>

#include "framework/singleton.h"
#include "services/tracking/event_queue.h"

namespace device {
class AppAnalytics;
}

namespace Brimsel {

/// Reports milestones to the app-analytics service, holding them until it is ready.
class FirebaseHelper : public Singleton<FirebaseHelper> {
 public:
  void LogEvent(const std::string& eventName);
  void OptIn() { SetCollecting(true); }
  void OptOut() { SetCollecting(false); }
  void SubscribeAsync(const std::string& topic);
  void UnsubscribeAsync(const std::string& topic);

 private:
  void Initialize() override;
  void SetCollecting(bool isCollecting);

  /// Null until the service has found its dependencies.
  device::AppAnalytics* firebaseApp = nullptr;
  EventQueue cachedEvents;
};

}  // namespace Brimsel

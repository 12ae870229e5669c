#pragma once

#include <string>

#include "framework/singleton.h"
#include "services/tracking/event_queue.h"

namespace Brimsel {

/// Reports milestones to the social network, holding them until it is ready.
class FacebookHelper : public Singleton<FacebookHelper> {
 public:
  void LogEvent(const std::string& eventName);
  // Switch the network's automatic events.
  void OptIn();
  void OptOut();

 private:
  void Initialize() override;
  void Activate();

  EventQueue cachedEvents;
};

}  // namespace Brimsel

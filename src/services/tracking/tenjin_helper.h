#pragma once

#include <string>

#include "framework/singleton.h"

namespace Brimsel {

struct OnIapEvent;

/// Reports milestones and purchases to the install-attribution service.
class TenjinHelper : public Singleton<TenjinHelper> {
 public:
  /// The start-up hook: connects the service.
  static void BeforeSceneLoad();

  void LogEvent(const std::string& eventName);
  void OnIap(const OnIapEvent& event);
};

}  // namespace Brimsel

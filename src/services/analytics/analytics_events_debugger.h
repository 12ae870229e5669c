#pragma once

#include "engine/assets/asset.h"

namespace Brimsel {

class AnalyticsDebuggerSettings : public engine::Asset {
 public:
  bool IsEnabled() const { return isEnabled; }

  void Describe(engine::Fields& fields) override;

 private:
  bool isEnabled = false;
};

/// Writes every analytics event to the log, when its settings say so.
class AnalyticsEventsDebugger {
 public:
  static void Initialize();
};

}  // namespace Brimsel

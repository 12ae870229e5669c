#pragma once

namespace Brimsel {

/// Starts the managers that report to the four outside services.
class AnalyticsInitializer {
 public:
  static void Initialize();
};

}  // namespace Brimsel

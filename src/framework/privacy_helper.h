#pragma once

#include "framework/singleton.h"

namespace Brimsel {

/// Whether the player has opted out of data collection.
class PrivacyHelper : public Singleton<PrivacyHelper> {
 public:
  bool IsOptOut() const;
  /// Posts `OnOptOutEvent` whenever it is set to true.
  void SetIsOptOut(bool isOptOut);
};

}  // namespace Brimsel

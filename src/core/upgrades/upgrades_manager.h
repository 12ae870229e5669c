#pragma once

#include <vector>

#include "core/upgrades/upgrade_settings.h"

namespace Palvanteer {

/// Gives every upgrade of the content its stored level. If two share a key, none gets it.
class UpgradesManager {
 public:
  static void Initialize();

  static const std::vector<engine::Ref<UpgradeSettings>>& Upgrades();
};

}  // namespace Palvanteer

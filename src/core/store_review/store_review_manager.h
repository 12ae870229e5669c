#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Palvanteer {

struct StoreReviewSettings : engine::Asset {
  float minIntervalInHoursBetweenRequests = 0;
  std::string appStoreLink;

  void Describe(engine::Fields& fields) override;
};

/// Sends the player to the game's page in the store.
class StoreReviewManager {
 public:
  static void Initialize();

  static void RequestStoreReviewFromLink();
  /// The platform has no popup of its own.
  static void RequestStoreReviewFromPopup() {}
};

}  // namespace Palvanteer

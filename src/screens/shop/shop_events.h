#pragma once

#include <string>

namespace Scripts {

/// Asks the shop to show its offers as they now stand.
struct UpdateShopDataEvent {};

/// Fills the panel that asks whether to buy a coin offer.
struct GetCoinsPreviewPanelLoadDataEvent {
  std::string PanelName;
  float CoinsCount = 0;
  /// The price in gems.
  float StonesCount = 0;
  int SpriteIndex = 0;
  std::string NameForEvents;
};

}  // namespace Scripts

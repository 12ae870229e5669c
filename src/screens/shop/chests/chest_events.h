#pragma once

#include <string>
#include <vector>

#include "progression/items/item_review_data.h"
#include "screens/shop/timed_chest.h"

namespace Scripts {

/// What the next paid opening of a chest will take.
enum class ChestPayment { Key, Gems };

/// Fills the result panel of a timed chest.
struct LoadOpenChestPanelEvent {
  ItemReviewData ItemData;
  TimedChest ChestIndex{};
  // The terms of the next opening.
  std::string ButtonText;
  ChestPayment IndexTypeIcon{};
  float Price = 0;
};

/// The player wants the same timed chest again.
struct OpenChestPanelOnButtonClickEvent {
  TimedChest ChestIndex{};
  bool IsRewardedAdAvailable = false;
};

/// Fills the result panel of the epic chest.
struct LoadOpenEpicChestPanelEvent {
  std::vector<ItemReviewData> ItemsData;
  float Price = 0;
};

/// The player wants another epic chest.
struct OpenEpicChestPanelOnButtonClickEvent {};

}  // namespace Scripts

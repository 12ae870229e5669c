#pragma once

#include "progression/items/item_review_data.h"

// What the run has gathered: published by a pickup as it goes, and again when a saved run is resumed.
namespace Scripts {

struct CollectWeaponEvent {
  ItemReviewData itemData;
};

struct CollectScrollEvent {
  ItemReviewData itemData;
};

struct CollectBadgesEvent {
  ItemReviewData itemData;
};

}  // namespace Scripts

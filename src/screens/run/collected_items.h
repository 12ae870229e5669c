#pragma once

#include <vector>

#include "progression/items/item_review_data.h"

namespace Scripts {

/// What a run has gathered, as the revive and results panels are handed it.
struct CollectedItems {
  std::vector<ItemReviewData> StoredItems;
};

}  // namespace Scripts

#pragma once

#include <memory>
#include <vector>

#include "progression/items/item_review_data.h"

namespace Scripts {

/// The drops of a run, as they are handed to the revive and results panels. Copies share one list.
struct CollectedItems {
  std::shared_ptr<std::vector<ItemReviewData>> StoredItems = std::make_shared<std::vector<ItemReviewData>>();
};

}  // namespace Scripts

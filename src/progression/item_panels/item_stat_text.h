#pragma once

#include <string>

#include "progression/items/item_review_data.h"

namespace Scripts {

/// What an item does, in words: its stat, a chest plate's protection and any extra bonuses, a line each.
std::string ItemStatText(const ItemReviewData& item);

}  // namespace Scripts

#pragma once

#include <string>
#include <string_view>

#include "core/analytics/economy_events.h"
#include "progression/items/item_review_data.h"
#include "progression/payment.h"

namespace Scripts {

std::string LowerCase(std::string_view text);

/// Reports that a panel was opened: by which choice, of which type, and from where.
void ReportPopup(const char* choice, const char* type, const char* source);

/// The report of a successful upgrade from `shownLevel`, for the caller to say of what.
UpgradeEvent UpgradeReport(const char* upgradeType, int shownLevel, const Payment& payment, int materials = 0);
/// The same, filled in for an item.
UpgradeEvent ItemUpgradeReport(const char* upgradeType, const ItemReviewData& item, const Payment& payment = {},
                               int scrolls = 0);

}  // namespace Scripts

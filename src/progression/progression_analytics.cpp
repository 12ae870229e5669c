/*
 * Builds and publishes the analytics events of the progression screens. A popup report is
 * published at once, whereas the upgrade reports are only returned, so that the caller can
 * complete and publish them. The item report starts from the general one and overwrites or adds
 * what is particular to an item.
 */
#include "progression/progression_analytics.h"

#include <cctype>

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/enum_names.h"
#include "engine/math/numbers.h"

namespace Scripts {

std::string LowerCase(std::string_view text) {
  std::string lower;
  // The letter is unsigned because `std::tolower` is undefined for negative values, which a plain
  // char may hold.
  for (const unsigned char letter : text) lower += char(std::tolower(letter));
  return lower;
}

void ReportPopup(const char* choice, const char* type, const char* source) {
  PubSubManager::Publish(
      InteractWithPopupEvent{.Choice = choice, .Type = type, .Reward = "", .Source = source, .State = "success"});
}

UpgradeEvent UpgradeReport(const char* upgradeType, int shownLevel, const Payment& payment, int materials) {
  return {.ItemTier = "none",
          .ItemLevel = std::to_string(shownLevel),
          .CurrencyType = payment.CurrencyType(),
          .UpgradeType = upgradeType,
          .ScrollCount = materials,
          .CoinCount = engine::TruncateToInt(payment.coins),
          .GemCount = payment.gems,
          .State = "succes"};
}

// Needs an item with both its settings and its rarity, as both are dereferenced; a material has no
// settings. The level index counts from 0, so index 4 is reported as level 5.
UpgradeEvent ItemUpgradeReport(const char* upgradeType, const ItemReviewData& item, const Payment& payment,
                               int scrolls) {
  UpgradeEvent report = UpgradeReport(upgradeType, item.LevelIndex + 1, payment, scrolls);
  report.ItemName = item.EquipmentSettings->equipmentNameForEvent;
  report.ItemTier = LowerCase(engine::EnumName(item.Rarity->rarityName));
  report.ItemType = "item";
  return report;
}

}  // namespace Scripts

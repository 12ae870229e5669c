/*
 * Writes one hero bonus into its row, with its text, reach and lock state taken from the values
 * passed in; the row keeps no bonus of its own.
 */
#include "progression/hero_screens/hero_bonus_row.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"

namespace Scripts {

constexpr engine::Color kForAllColor{0, 0, 1, 0.4f};
constexpr engine::Color kForOneColor{0, 1, 0, 0.4f};

void HeroBonusRow::Describe(engine::Fields& fields) {
  fields.Required("statsIndicatorPanel", statsIndicatorPanel);
  fields.Required("statsIndicatorText", statsIndicatorText);
  fields.Required("statsText", statsText);
  fields.Required("locked", locked);
  fields.Required("unlocked", unlocked);
  fields.Required("openLevelText", openLevelText);
}

// The level is the displayed one, counted from 1, as openLevelIndex is. A bonus with
// openLevelIndex 3 is locked at shown level 2 and unlocked at 3, and exactly one of the two
// objects is active.
void HeroBonusRow::Show(const HeroBonusValue& bonus, int shownLevel) {
  // The suffix follows the number without a space, so that a "%" touches it.
  statsText->SetText(fmt::format("{} {} {}{}", bonus.bonusName, bonus.bonusValuePrefix,
                                 engine::ToText(bonus.bonusValue), bonus.bonusValueSuffix));
  locked->SetActive(shownLevel < bonus.openLevelIndex);
  unlocked->SetActive(shownLevel >= bonus.openLevelIndex);
  openLevelText->SetText(fmt::format("Lv.{}", bonus.openLevelIndex));
  statsIndicatorText->SetText(bonus.isForAll ? "All Heroes" : "Only Hero");
  statsIndicatorPanel->SetColor(bonus.isForAll ? kForAllColor : kForOneColor);
}

}  // namespace Scripts

/*
 * Binds a bonus to its stored fields and turns a list of bonuses into text.
 */
#include "progression/items/item_bonus.h"

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"

namespace Scripts {

void ItemBonus::Describe(engine::Fields& fields) {
  fields("BonusName", BonusName);
  fields("Bonus", Bonus);
  fields("BonusValue", BonusValue);
  fields("BonusValuePrefix", BonusValuePrefix);
  fields("BonusValueSuffix", BonusValueSuffix);
}

std::string BonusLines(const std::vector<ItemBonus>& bonuses) {
  std::string lines;
  for (const ItemBonus& bonus : bonuses) {
    // Prints the enumerator's name, not BonusName. The trailing newline matters, because
    // ItemStatText strips exactly one from the end.
    lines += std::string(engine::EnumName(bonus.Bonus)) + " " + bonus.BonusValuePrefix +
             engine::ToText(bonus.BonusValue) + bonus.BonusValueSuffix + "\n";
  }
  return lines;
}

}  // namespace Scripts

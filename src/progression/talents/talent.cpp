/*
 * Computes what a talent is worth at its level: linear for most types, with growing steps for
 * `Luck`.
 */
#include "progression/talents/talent.h"

#include "engine/math/numbers.h"

namespace Scripts {

float Talent::GetTalentValue() const {
  const Scripts::TalentSettings& settings = *TalentSettings;
  if (settings.talentType != TalentType::Luck)
    return settings.startTalentValue + settings.upgradeStep * float(TalentLevel);

  const int divisor = engine::TruncateToInt(settings.upgradeStep);
  int value = engine::TruncateToInt(settings.startTalentValue);
  // With a start of 1 and a step of 2, levels 1 to 4 add 1, 2, 2 and 3, which makes 9. A step
  // below 1 truncates to 0, and each level then adds 1.
  for (int level = 1; level <= TalentLevel; ++level) value += 1 + (divisor == 0 ? 0 : level / divisor);
  return float(value);
}

}  // namespace Scripts

/*
 * Fills the hero details shared by the hero screens. Show reads the levels anew from the managers
 * on each call, so it must be called again after a level changes. Attack and health go through the
 * same sum, ShownStat, with different base values and growth.
 */
#include "progression/hero_screens/hero_summary.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/account/game_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"

namespace Scripts {
namespace {

/// Counts the hero's own unlocked bonuses, and those that any hero has unlocked for all.
std::string ShownStat(const Hero& hero, EquipmentBonusType stat, float base, float perLevel) {
  float percent = 0;
  float flat = 0;
  for (const Hero& owner : HeroLevelingManager::Heroes()) {
    for (const HeroBonusValue& bonus : owner.HeroBonusValues) {
      // A hero's own bonus for all meets both conditions but is still added once.
      const bool applies = bonus.bonus == stat && (bonus.isForAll || owner.HeroIndex == hero.HeroIndex);
      // The level of the bonus's owner decides, not that of the hero shown. Stored levels start at
      // 0, so a stored level of 2 unlocks openLevelIndex 3.
      if (!applies || HeroLevelingManager::GetHeroLevel(owner) + 1 < bonus.openLevelIndex) continue;
      (bonus.bonusValueSuffix == "%" ? percent : flat) += bonus.bonusValue;
    }
  }
  const float level = float(HeroLevelingManager::GetHeroLevel(hero));
  // The percentage applies to the base alone, not to flat bonuses or level growth. Base 100 with
  // 10 percent, 5 flat and 10 per level at stored level 2 gives 10 + 5 + 100 + 20 = 135. A
  // fraction is cut off, not rounded.
  return std::to_string(engine::TruncateToInt(percent * base / 100 + flat + base + perLevel * level));
}

}  // namespace

void HeroSummary::Describe(engine::Fields& fields) {
  fields.Required("nameText", nameText);
  fields.Required("levelText", levelText);
  fields.Required("damageText", damageText);
  fields.Required("hpText", hpText);
  fields.Required("ultimateIcon", ultimateIcon);
  fields.Required("ultimateDescription", ultimateDescription);
}

void HeroSummary::Show(const Hero& hero, const std::string& levelPrefix) {
  nameText->SetText(hero.Name);
  // Both levels are stored from 0 and shown from 1.
  levelText->SetText(fmt::format("{}{}/{}", levelPrefix, HeroLevelingManager::GetHeroLevel(hero) + 1,
                                 GameLevelManager::CurrentGameLevel() + 1));
  damageText->SetText(ShownStat(hero, EquipmentBonusType::Damage, hero.Damage, hero.DamageMultiplier));
  hpText->SetText(ShownStat(hero, EquipmentBonusType::Health, hero.HitPoints, hero.HitPointsMultiplier));
  ultimateIcon->SetSprite(hero.UltimateIcon);
  ultimateDescription->SetText(hero.UltimateDescription);
}

}  // namespace Scripts

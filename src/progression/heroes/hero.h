#pragma once

#include "progression/heroes/hero_settings.h"

namespace Scripts {

/// A hero's values as the game uses them: a copy of its settings, which the debug panel may replace.
struct Hero {
  std::string Name;
  engine::Ref<engine::Sprite> UltimateIcon;
  std::string UltimateDescription;
  float Damage = 0;
  float HitPoints = 0;
  int HeroIndex = 0;
  engine::Ref<engine::Template> HeroTemplate;
  engine::Ref<engine::Template> HeroPreviewTemplate;
  engine::Ref<engine::Template> PreviewIcon;
  float DamageMultiplier = 0;
  float HitPointsMultiplier = 0;
  float BaseDamage = 0;
  float BaseHitPoints = 0;
  std::vector<HeroBonusValue> HeroBonusValues;
};

}  // namespace Scripts

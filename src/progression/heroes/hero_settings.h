#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "progression/items/item_bonus_settings.h"

namespace Scripts {

/// A bonus that a hero's level unlocks. It changes only what the hero screens show. The suffix "%" makes it a share of
/// the base value.
struct HeroBonusValue : ItemBonusValue {
  /// Counted from 1, as levels are shown.
  int openLevelIndex = 1;
  bool isForAll = false;

  void Describe(engine::Fields& fields);
};

/// The definition of a hero. Indices run from 0 without gaps.
struct HeroSettings : engine::Asset {
  std::string name;
  engine::Ref<engine::Sprite> ultimateIcon;
  std::string ultimateDescriprtion;
  float baseDamage = 0;
  float baseHitPoints = 0;
  int heroIndex = 0;
  engine::Ref<engine::Template> heroTemplate;
  std::vector<HeroBonusValue> bonusValuesList;
  /// Its entry in the hero list, with a `HeroSlot`.
  engine::Ref<engine::Template> previewIcon;
  // What each level adds.
  float damageMultiplier = 0;
  float hitPointsMultiplier = 0;

  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts

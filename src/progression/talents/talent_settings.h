#pragma once

#include <string>

#include "core/math/progressions.h"
#include "engine/assets/asset.h"

namespace Scripts {

enum class TalentType { Vitality, Spirit, Armor, Damage, Dexterity, Regeneration, Blacksmithing, Honor, Luck };

/// The definition of a talent.
struct TalentSettings : engine::Asset {
  TalentType talentType{};
  std::string talentName;
  std::string talentNameEvent;
  float upgradeChance = 0;
  float startTalentValue = 0;
  /// What each level adds; for `Luck`, how many levels it takes for that to grow by one.
  float upgradeStep = 0;
  std::string talentDescription;
  std::string talentSuffix;
  /// It can be raised only once.
  bool isASingleTalent = false;

  void Describe(engine::Fields& fields) override;
};

/// The price of the next talent, by how many have been bought.
struct TalentPriceProgress : engine::Asset {
  GeometricProgression priceProgression;

  float GetProgress(int level) const { return priceProgression.Evaluate(level); }
  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts

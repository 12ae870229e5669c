#pragma once

#include <vector>

#include "hero/abilities/abilities_pack.h"
#include "hero/choices/random_data_cell.h"

namespace Scripts {

/// The catalogue of abilities, its packs and the level-up table. It answers what may be offered, leaving out the
/// once-only abilities that the run has already taken.
class AbilitiesManager {
 public:
  static void Initialize();

  static const LevelAbilityDictionary& GetLevelAbilityDictionary();
  /// The table's first cell for that level of that world; null when there is none.
  static const RandomDataCell* FindLevelCell(int level, int worldIndex);
  /// The candidates of array `random` of that cell, with their repetitions. An index that no ability carries is left
  /// out, and a cell or an array that does not exist gives an empty list.
  static AbilityList AbilitiesListByLevel(int level, int worldIndex, int random);
  /// Empty when no pack serves the offer.
  static AbilityList AbilitiesListByType(SelectAbilityPanelType abilityPackType);
  /// As many independent picks as the offer takes; the angel's are followed by the healing ability.
  static AbilityList GetRandomAbilitiesByPackType(SelectAbilityPanelType abilitiesPackType);
  /// The first of that kind in the catalogue; empty when there is none.
  static engine::Ref<AbilitySettings> GetAbilityByType(AbilityType abilityType);

  /// The positions on which the three roulettes of a level-up will stop; empty between level-ups.
  static std::vector<int>& ChosenList();
};

}  // namespace Scripts

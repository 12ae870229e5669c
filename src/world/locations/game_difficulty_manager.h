/*
 * Holds the multipliers of each world and difficulty beside the one pair in force. TakeMultipliers
 * copies that pair out of the matching cell into two public numbers, which can be read without a
 * lookup. A new difficulty comes in as an event, as there is no setter for it.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/singleton.h"
#include "world/locations/difficulty_type.h"

namespace Scripts {

struct LocationChangeEvent;

/// A row of the remote table "DifficultySetting".
struct DifficultySettingCell {
  DifficultyType difficultyType = DifficultyType::NormalMode;
  // A multiplier of 1 changes nothing.
  float attackMultipulier = 1;
  float healthMultipulier = 1;
};

/// The selected difficulty, and what it does to the enemies of the selected location.
class GameDifficultyManager : public Brimsel::Singleton<GameDifficultyManager> {
 public:
  DifficultyType CurrentDifficultyType() const { return currentDifficultyType; }
  const std::vector<DifficultyType>& AllDifficultyType() const { return allDifficultyType; }
  const std::map<int, std::vector<DifficultySettingCell>>& DifficultySetting() const { return difficultySetting; }

  // Both are overwritten at each change of difficulty or location, so a value written from outside
  // lasts only until then.
  float DifficultyMultipulier_ATK = 1;
  float DifficultyMultipulier_HP = 1;

 private:
  void Initialize() override;
  void InitData();
  const DifficultySettingCell* FindCell(int worldIndex, DifficultyType type) const;
  void SetDifficultyTypeData(const DifficultyEvent& event);
  void OnLocationChange(const LocationChangeEvent& event);
  void TakeMultipliers(int worldIndex);

  // Keyed by a location's index. InitData keeps at most one cell per difficulty in each list.
  std::map<int, std::vector<DifficultySettingCell>> difficultySetting;
  DifficultyType currentDifficultyType = DifficultyType::NormalMode;
  std::vector<DifficultyType> allDifficultyType{DifficultyType::NormalMode, DifficultyType::HardMode};
};

}  // namespace Scripts

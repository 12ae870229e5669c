#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hero/run/ability_info.h"
#include "progression/items/item_data.h"

namespace Scripts {

class PlayerLevelProgression;

/// A run as it is stored. What the abilities did is not in it: they are taken again when the run is resumed.
struct SavedProgress {
  static constexpr std::string_view kKey = "IRP";

  int RoomTextureIndex = 0;
  int LocationIndex = 0;
  /// The last room that counts as cleared.
  int RoomIndex = 0;
  std::vector<AbilityInfo> CollectedAbilities;
  std::vector<ItemData> CollectedItems;
  int CurrentLevel = 0;
  float CurrentExperienceValue = 0;
  float CurrentHpValue = 0;
  float MaxHealthDecrease = 0;
  int RemainRevives = 0;
  int MeleeDamageDealt = 0;
  int RangeDamageDealt = 0;
  int UltDamageDealt = 0;
  int MeleeDamageTaken = 0;
  int RangeDamageTaken = 0;
  int ReviveRoomIndex = 0;
  std::string ReviveSource;
  bool ReviveWasUsed = false;
  int KillsCount = 0;
  float SessionTimeInSeconds = 0;
  float SessionCurrencyValue = 0;
  float SessionPremiumCurrencyValue = 0;

  void Describe(engine::Fields& fields);

  /// The stored run, with every number within what a run of those levels holds. One that cannot be resumed is deleted.
  static std::optional<SavedProgress> Load(const PlayerLevelProgression& levels);
};

}  // namespace Scripts

#include "hero/run/saved_progress.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/storage/save_file.h"
#include "hero/run/player_level_progression.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;

/// Every fifth room has a figure who offers an ability: an angel, or after a boss another.
constexpr int kRoomsPerFigure = 5;
/// Revives by video are only ever used up.
constexpr int kMostRevives = 1;

template <class T>
T Within(T value, T lowest, T highest) {
  return SaveFile::Within(SavedProgress::kKey, value, lowest, highest);
}

/// What is only ever added to.
template <class T>
T FromNone(T value) {
  return Within(value, T{}, std::numeric_limits<T>::max());
}

/// A run takes an ability at each level, from each figure and at the entry.
int MostAbilities(const PlayerLevelProgression& levels) {
  return levels.MaxLevel() + LocationManager::kLastRoom / kRoomsPerFigure + 1;
}

/// An item of a run has a rarity of the table, and a level that has a row of prices.
void KeepWithinTheTables(ItemData& item) {
  const std::vector<EquipmentRarity>& rarities = InventoryManager::ItemsRaritySettings().itemRarity;
  item.ItemRarity = Within(item.ItemRarity, rarities.front().rarityName, rarities.back().rarityName);
  item.LevelIndex = Within(item.LevelIndex, 0, InventoryManager::ItemLevelCount() - 1);
}

/// Brings every number within what a run holds.
void KeepWithinARun(SavedProgress& run, const PlayerLevelProgression& levels) {
  const int mostAbilities = MostAbilities(levels);
  if (std::ssize(run.CollectedAbilities) > mostAbilities) {
    run.CollectedAbilities.resize(Within(int(run.CollectedAbilities.size()), 0, mostAbilities));
  }
  for (ItemData& item : run.CollectedItems) KeepWithinTheTables(item);
  run.CurrentLevel = Within(run.CurrentLevel, 0, levels.MaxLevel());
  run.CurrentExperienceValue = FromNone(run.CurrentExperienceValue);
  run.MaxHealthDecrease = FromNone(run.MaxHealthDecrease);
  run.RemainRevives = Within(run.RemainRevives, 0, kMostRevives);
  for (int* damage : {&run.MeleeDamageDealt, &run.RangeDamageDealt, &run.UltDamageDealt, &run.MeleeDamageTaken,
                      &run.RangeDamageTaken}) {
    *damage = FromNone(*damage);
  }
  run.ReviveRoomIndex = Within(run.ReviveRoomIndex, 0, LocationManager::kLastRoom);
  run.KillsCount = SaveFile::CountWithin(SavedProgress::kKey, run.KillsCount);
  run.SessionTimeInSeconds = FromNone(run.SessionTimeInSeconds);
  run.SessionCurrencyValue = SaveFile::AmountWithin(SavedProgress::kKey, run.SessionCurrencyValue);
  run.SessionPremiumCurrencyValue = SaveFile::AmountWithin(SavedProgress::kKey, run.SessionPremiumCurrencyValue);
}

}  // namespace

void SavedProgress::Describe(engine::Fields& fields) {
  fields("RoomTextureIndex", RoomTextureIndex);
  fields("LocationIndex", LocationIndex);
  fields("RoomIndex", RoomIndex);
  fields("CollectedAbilities", CollectedAbilities);
  fields("CollectedItems", CollectedItems);
  fields("CurrentLevel", CurrentLevel);
  fields("CurrentExperienceValue", CurrentExperienceValue);
  fields("CurrentHpValue", CurrentHpValue);
  fields("MaxHealthDecrease", MaxHealthDecrease);
  fields("RemainRevives", RemainRevives);
  fields("MeleeDamageDealt", MeleeDamageDealt);
  fields("RangeDamageDealt", RangeDamageDealt);
  fields("UltDamageDealt", UltDamageDealt);
  fields("MeleeDamageTaken", MeleeDamageTaken);
  fields("RangeDamageTaken", RangeDamageTaken);
  fields("ReviveRoomIndex", ReviveRoomIndex);
  fields("ReviveSource", ReviveSource);
  fields("ReviveWasUsed", ReviveWasUsed);
  fields("KillsCount", KillsCount);
  fields("SessionTimeInSeconds", SessionTimeInSeconds);
  fields("SessionCurrencyValue", SessionCurrencyValue);
  fields("SessionPremiumCurrencyValue", SessionPremiumCurrencyValue);
}

std::optional<SavedProgress> SavedProgress::Load(const PlayerLevelProgression& levels) {
  auto run = SaveFile::Load<SavedProgress>(kKey);
  if (run.CurrentHpValue < 1 || run.RoomIndex < 0 || run.RoomIndex >= LocationManager::kLastRoom) {
    SaveFile::Delete(kKey);
    return std::nullopt;
  }
  KeepWithinARun(run, levels);
  return run;
}

}  // namespace Scripts

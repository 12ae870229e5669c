#include "hero/run/saved_progress.h"

#include "engine/assets/fields.h"
#include "engine/storage/save_file.h"
#include "world/locations/location_manager.h"

namespace Scripts {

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

std::optional<SavedProgress> SavedProgress::Load() {
  using engine::SaveFile;
  auto run = SaveFile::Load<SavedProgress>(kKey);
  run.KillsCount = SaveFile::CountWithin(kKey, run.KillsCount);
  if (run.CurrentHpValue >= 1 && run.RoomIndex >= 0 && run.RoomIndex < LocationManager::kLastRoom) return run;
  SaveFile::Delete(kKey);
  return std::nullopt;
}

}  // namespace Scripts

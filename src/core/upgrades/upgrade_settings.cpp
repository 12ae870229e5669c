/*
 * Keeps an upgrade's level and lock in the save file and reads its prices and values from
 * progressions. `InitializeUpgrade` has to come first, as it loads both and gives each value the
 * upgrade whose level it follows.
 */
#include "core/upgrades/upgrade_settings.h"

#include "core/currency/game_currency_manager.h"
#include "engine/math/numbers.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {

void UpgradeValueSettings::Describe(engine::Fields& fields) {
  fields("valueName", valueName);
  fields("prefix", prefix);
  fields("suffix", suffix);
  fields.Required("valueProgression", valueProgression);
}

void UpgradeValueSettings::Initialize(const UpgradeSettings& upgradeSettings) { upgrade = upgradeSettings; }

// Needs `Initialize` to have set `upgrade`.
float UpgradeValueSettings::Value() const { return ValueByLevelIndex(upgrade->CurrentLevel()); }

std::string UpgradeValueSettings::ValueString() const {
  return prefix + GameCurrencyManager::GetDisplayString(Value()) + suffix;
}

void UpgradePriceSettings::Describe(engine::Fields& fields) {
  fields("pricePrefix", pricePrefix);
  fields("priceSuffix", priceSuffix);
  fields.Required("priceProgression", priceProgression);
}

void UpgradeSettings::Describe(engine::Fields& fields) {
  fields.Required("upgradeSaveKey", upgradeSaveKey);
  fields("upgradeName", upgradeName);
  fields("maxLevel", maxLevel);
  fields.Required("valueProgressions", valueProgressions);
  fields.Required("priceSettings", priceSettings);
  fields("isLockedFromTheStart", isLockedFromTheStart);
}

void UpgradeSettings::InitializeUpgrade() {
  currentLevel = engine::SaveFile::Load(LevelKey(), 0);
  // The asset's own setting counts only until a lock state has been saved.
  isLocked = engine::SaveFile::Load(LockKey(), isLockedFromTheStart);
  for (const auto& value : valueProgressions) value->Initialize(*this);
  // Listeners such as `UpgradeButton` belong to the scene, and their callbacks must not be called
  // after it is gone.
  engine::Scene::Unloaded().Add(this, [this] { onUpgradeIncrement.Clear(); });
}

void UpgradeSettings::IncrementUpgrade() {
  // At the highest level nothing is saved and no listener is told.
  if (!IsMaxed()) StoreLevel(currentLevel + 1);
}

void UpgradeSettings::StoreLevel(int level) {
  currentLevel = level;
  engine::SaveFile::Save(LevelKey(), currentLevel);
  // Comes last, so that listeners read the new level.
  onUpgradeIncrement();
}

void UpgradeSettings::SetIsLocked(bool value) {
  isLocked = value;
  engine::SaveFile::Save(LockKey(), isLocked);
}

float UpgradeSettings::GetUpgradePriceByLevelIndex(int levelIndex) const {
  return priceSettings->priceProgression->Evaluate(levelIndex);
}

// The order of `valueProgressions` has a meaning: entry 0 is the value itself, entry 1 the price
// in scrolls and entry 2 the price in stones. An upgrade asked for either price needs those
// entries.
float UpgradeSettings::GetValueByLevelIndex(int levelIndex) const {
  return valueProgressions.at(0)->ValueByLevelIndex(levelIndex);
}

int UpgradeSettings::GetUpgradeScrollsPriceByLevelIndex(int levelIndex) const {
  // The fraction is dropped, so 7.9 costs 7 scrolls.
  return engine::TruncateToInt(valueProgressions.at(1)->ValueByLevelIndex(levelIndex));
}

int UpgradeSettings::GetUpgradeStonePriceByLevelIndex(int levelIndex) const {
  return engine::TruncateToInt(valueProgressions.at(2)->ValueByLevelIndex(levelIndex));
}

}  // namespace Palvanteer

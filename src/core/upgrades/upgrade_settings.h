#pragma once

#include <string>
#include <vector>

#include "core/math/progressions.h"
#include "engine/scene/hook.h"

namespace Palvanteer {

class UpgradeSettings;

/// One of the values that an upgrade raises.
class UpgradeValueSettings : public engine::Asset {
 public:
  void Initialize(const UpgradeSettings& upgradeSettings);

  const std::string& ValueName() const { return valueName; }
  /// At its upgrade's level.
  float Value() const;
  float ValueByLevelIndex(int levelIndex) const { return valueProgression->Evaluate(levelIndex); }
  std::string ValueString() const;
  std::string ProgressString() const { return valueProgression->ProgressString(); }

  void Describe(engine::Fields& fields) override;

 private:
  std::string valueName;
  std::string prefix;
  std::string suffix;
  engine::Ref<BaseProgression> valueProgression;
  engine::Ref<const UpgradeSettings> upgrade;
};

struct UpgradePriceSettings : engine::Asset {
  std::string pricePrefix;
  std::string priceSuffix;
  engine::Ref<BaseProgression> priceProgression;

  void Describe(engine::Fields& fields) override;
};

/// Something that coins raise a level at a time, with its level and its lock stored under its key.
class UpgradeSettings : public engine::Asset {
 public:
  void InitializeUpgrade();

  const std::string& UpgradeName() const { return upgradeName; }
  const std::string& UpgradeSaveKey() const { return upgradeSaveKey; }
  const std::vector<engine::Ref<UpgradeValueSettings>>& UpgradeValueProgressions() const { return valueProgressions; }
  const std::string& PricePrefix() const { return priceSettings->pricePrefix; }
  const std::string& PriceSuffix() const { return priceSettings->priceSuffix; }

  int CurrentLevel() const { return currentLevel; }
  /// Unlike the two operations below, this stores nothing.
  void SetCurrentLevel(int value) { currentLevel = value; }
  void IncrementUpgrade();
  void ResetUpgrade() { StoreLevel(0); }
  bool IsMaxed() const { return maxLevel != 0 && currentLevel >= maxLevel - 1; }

  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value);

  float UpgradePrice() const { return GetUpgradePriceByLevelIndex(currentLevel); }
  bool IsPurchasable(float currencyAmount) const { return !IsMaxed() && !isLocked && UpgradePrice() <= currencyAmount; }
  float GetUpgradePriceByLevelIndex(int levelIndex) const;

  // The first, second and third of its values.
  float GetValueByLevelIndex(int levelIndex) const;
  int GetUpgradeScrollsPriceByLevelIndex(int levelIndex) const;
  int GetUpgradeStonePriceByLevelIndex(int levelIndex) const;

  void Describe(engine::Fields& fields) override;

  /// Emptied when the scene unloads.
  engine::Hook<> onUpgradeIncrement;

 private:
  void StoreLevel(int level);
  std::string LevelKey() const { return "TMP_UP_" + upgradeSaveKey; }
  std::string LockKey() const { return "TMP_UPLS_" + upgradeSaveKey; }

  std::string upgradeSaveKey;
  std::string upgradeName;
  /// How many levels there are; 0 for no end.
  int maxLevel = 0;
  std::vector<engine::Ref<UpgradeValueSettings>> valueProgressions;
  engine::Ref<UpgradePriceSettings> priceSettings;
  bool isLockedFromTheStart = false;
  bool isLocked = false;
  int currentLevel = 0;
};

}  // namespace Palvanteer

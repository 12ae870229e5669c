#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Brimsel {

struct FlightRowData;

struct UnlockableItem {
  /// Which counter unlocks it, and at what value.
  int unlockType = 0;
  int unlockValue = 0;
  int itemType = 0;
  int itemId = 0;
  std::string displayName;
  std::string assetName;
};

/// Unlocks items by counters. The configuration lists the items, and the save document holds the counters.
class ProgressionHelper : public Singleton<ProgressionHelper> {
 public:
  static constexpr std::string_view TABLE_NAME = "ProgressionUnlocks";

  /// Runs at the start and after each download. A configuration without the table leaves the items as they were.
  void LoadFlightData();
  static bool IsFlightDataValid(const FlightRowData& rowData);

  static std::string GetSaveKey(int unlockType);
  int GetProgress(int unlockType) const;
  void SetProgress(int unlockType, int progress);
  void IncreaseProgress(int unlockType) { SetProgress(unlockType, GetProgress(unlockType) + 1); }

  /// For an unknown item, a placeholder that is never unlocked.
  UnlockableItem GetUnlockableItem(int itemType, int itemId) const;
  bool IsUnlocked(int itemType, int itemId) const;
  /// In the table's order.
  std::vector<UnlockableItem> GetAllUnlockedItems(int unlockType) const;

 private:
  void Initialize() override;

  std::map<int, std::vector<UnlockableItem>> unlockableItemsByUnlockType;
  std::map<int, std::map<int, UnlockableItem>> unlockableItemsByItemType;
};

}  // namespace Brimsel

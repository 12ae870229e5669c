/*
 * Decides which items are unlocked by comparing saved counters with thresholds from a
 * configuration table. LoadFlightData indexes the table twice: by unlock type for listing, and by
 * item type and id for looking up one item. The counters live in the save data under a key for
 * each unlock type, so loading a new table changes the thresholds but not the player's progress.
 */
#include "services/unlocks/progression_helper.h"

#include <limits>

#include "framework/br_debug.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/save/save_data_helper.h"
#include "framework/save/save_keys.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "Progression";

UnlockableItem ItemOf(const FlightRowData& row) {
  // The types and ids only name things; the value is a threshold of a progress that never falls below 0.
  return {row.GetValue("unlockType", 0),   row.GetValue("unlockValue", 0, FlightRange<int>{}),
          row.GetValue("itemType", 0),     row.GetValue("itemId", 0),
          row.GetValue("displayName", ""), row.GetValue("assetName", "")};
}

}  // namespace

void ProgressionHelper::LoadFlightData() {
  const FlightTableData* table = GlobalContext::Flight().GetFlightTableData(TABLE_NAME);
  if (!table) return BrDebug::LogErrorFormat(TAG, "Flight doesn't have '{0}' table", TABLE_NAME);
  // Cleared only once a table is found. From here on, a table that is empty or lacks a column
  // leaves no items, and every lookup then reports its item as locked.
  unlockableItemsByUnlockType.clear();
  unlockableItemsByItemType.clear();
  // Columns are checked on the first row alone; a value that is missing further down takes the
  // default in ItemOf.
  if (table->Count() == 0 || !IsFlightDataValid(*table->begin())) return;

  for (const FlightRowData& row : *table) {
    const UnlockableItem item = ItemOf(row);
    unlockableItemsByUnlockType[item.unlockType].push_back(item);
    // An id may recur under another item type but not within one. A repeat keeps the first entry
    // and ends the load, so the rows after it are not read.
    if (!unlockableItemsByItemType[item.itemType].try_emplace(item.itemId, item).second) {
      return BrDebug::LogErrorFormat(TAG, "Load flight data failed: error = {0}", "an item is listed twice");
    }
  }
}

bool ProgressionHelper::IsFlightDataValid(const FlightRowData& rowData) {
  // Goes through all the columns before answering, so that one load logs every missing name.
  bool isValid = true;
  for (const char* column : {"unlockType", "unlockValue", "itemType", "itemId", "displayName", "assetName"}) {
    if (rowData.Data.contains(column)) continue;
    BrDebug::LogErrorFormat(TAG, "Flight table doesn't have '{0}' column", column);
    isValid = false;
  }
  return isValid;
}

std::string ProgressionHelper::GetSaveKey(int unlockType) {
  // Part of the save format: with another pattern, progress that is already saved would no longer
  // be found and would read as 0.
  return fmt::format("{}_{}", SaveKeys::PROGRESSION_PROGRESS_VALUE, unlockType);
}

int ProgressionHelper::GetProgress(int unlockType) const {
  return SaveDataHelper::Instance().GetInt(GetSaveKey(unlockType), 0);
}

void ProgressionHelper::SetProgress(int unlockType, int progress) {
  SaveDataHelper::Instance().SetInt(GetSaveKey(unlockType), progress);
}

UnlockableItem ProgressionHelper::GetUnlockableItem(int itemType, int itemId) const {
  const auto ofType = unlockableItemsByItemType.find(itemType);
  if (ofType != unlockableItemsByItemType.end() && ofType->second.contains(itemId)) return ofType->second.at(itemId);
  BrDebug::LogErrorFormat(TAG, "Invalid item: itemType = {0}, itemId = {1}", itemType, itemId);
  // The highest int as threshold is what keeps the placeholder locked, because the counter for
  // type -1 reads 0 unless someone sets it.
  return {.unlockType = -1, .unlockValue = std::numeric_limits<int>::max(), .itemType = -1, .itemId = -1};
}

bool ProgressionHelper::IsUnlocked(int itemType, int itemId) const {
  const UnlockableItem item = GetUnlockableItem(itemType, itemId);
  // The threshold itself is enough: an item at 5 opens when progress reaches 5, and an item at 0
  // is open from the start.
  return GetProgress(item.unlockType) >= item.unlockValue;
}

std::vector<UnlockableItem> ProgressionHelper::GetAllUnlockedItems(int unlockType) const {
  if (!unlockableItemsByUnlockType.contains(unlockType)) return {};
  // Filters a copy, so the index stays whole. With progress 5 and thresholds 3, 5 and 8, the first
  // two remain, by the same inclusive bound as in IsUnlocked.
  std::vector<UnlockableItem> items = unlockableItemsByUnlockType.at(unlockType);
  std::erase_if(
      items, [progress = GetProgress(unlockType)](const UnlockableItem& item) { return item.unlockValue > progress; });
  return items;
}

void ProgressionHelper::Initialize() {
  LoadFlightData();
  EventCenter::RegisterEvent<OnFlightDownloadedEvent>({this, &ProgressionHelper::LoadFlightData});
}

}  // namespace Brimsel

#pragma once

#include <string>
#include <vector>

#include "hero/choices/random_data_cell.h"

namespace Brimsel {
class FlightTableData;
}

namespace Scripts {

/// Reads the level-up table, whose arrays are written as `index.count,index.count`. The table may come from a server,
/// so a row or an entry that makes no sense is skipped with a warning.
class CustomFunctionManager {
 public:
  /// No array grows longer than this, whatever its counts say.
  static constexpr int kMaxArrayLength = 1000;

  static LevelAbilityDictionary InitDataDictionary(const Brimsel::FlightTableData& tempTableData);
  /// Keeps the text unless it is too short to be an array.
  static void AddArrayToList(std::vector<std::string>& tempList, std::string arrayString);
  /// Appends one list for each text. An entry without an index repeats the last one, also that of an earlier text.
  static void ConvertList_StringToInt(const std::vector<std::string>& orignalList,
                                      std::vector<std::vector<int>>& targetList);
};

}  // namespace Scripts

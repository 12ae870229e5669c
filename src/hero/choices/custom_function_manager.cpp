/*
 * Turns the rows of the level-up table into lists of ability indexes, grouped by world. For each
 * row `InitDataDictionary` gathers the array texts that are long enough and has them expanded, so
 * that `3.2,5.1` becomes 3, 3, 5. Rows without a world or a level are left out.
 */
#include "hero/choices/custom_function_manager.h"

#include <algorithm>
#include <optional>

#include "engine/assets/split.h"
#include "engine/math/numbers.h"
#include "engine/scene/log.h"
#include "framework/flight/flight_keys.h"
#include "framework/flight/flight_table_data.h"

namespace Scripts {
namespace {

using Columns = Brimsel::FlightColumnKeys;

// Gives nothing both for a missing cell and for one that holds no integer.
std::optional<int> IntegerCell(const Brimsel::FlightRowData& row, std::string_view column) {
  const auto cell = row.Data.find(column);
  return cell == row.Data.end() ? std::nullopt : engine::ParseInt(cell->second);
}

}  // namespace

LevelAbilityDictionary CustomFunctionManager::InitDataDictionary(const Brimsel::FlightTableData& tempTableData) {
  LevelAbilityDictionary dictionary;
  for (const Brimsel::FlightRowData& row : tempTableData) {
    const std::optional<int> world = IntegerCell(row, Columns::WORLD);
    const std::optional<int> level = IntegerCell(row, Columns::LEVEL);
    if (!world || !level) {
      engine::Log::Warning("The level-up row {} names no world or no level", row.Key);
      continue;
    }

    std::vector<std::string> texts;
    for (const char* column : {Columns::RANDOMARRAY1, Columns::RANDOMARRAY2, Columns::RANDOMARRAY3}) {
      // A missing array reads as `0`, which is one character long and so is dropped. A row with
      // two arrays thus gets two lists and no empty third.
      AddArrayToList(texts, row.GetValue(column, "0"));
    }
    RandomDataCell cell{*level, {}};
    ConvertList_StringToInt(texts, cell.RandomArrays);
    dictionary[*world].push_back(std::move(cell));
  }
  return dictionary;
}

void CustomFunctionManager::AddArrayToList(std::vector<std::string>& tempList, std::string arrayString) {
  if (arrayString.size() > 1) tempList.push_back(std::move(arrayString));
}

void CustomFunctionManager::ConvertList_StringToInt(const std::vector<std::string>& orignalList,
                                                    std::vector<std::vector<int>>& targetList) {
  // Kept outside the loops, so that it carries over between entries and texts: `7.2,1` gives 7
  // three times. Before any index is named it is 0.
  std::optional<int> index = 0;
  for (const std::string& text : orignalList) {
    std::vector<int>& indexes = targetList.emplace_back();
    for (std::string_view entry : engine::Split(text, ',')) {
      if (const std::size_t dot = entry.find('.'); dot != std::string_view::npos) {
        // An unreadable index empties this, so the bare counts after it are skipped too instead of
        // going to the wrong ability.
        index = engine::ParseInt(entry.substr(0, dot));
        entry.remove_prefix(dot + 1);
      }
      if (entry.empty()) continue;

      if (const std::optional<int> count = engine::ParseInt(entry); index && count) {
        // A negative count adds nothing, and a large one only fills the room left: with 990
        // entries present, a count of 50 adds 10.
        indexes.insert(indexes.end(), std::clamp(*count, 0, kMaxArrayLength - int(indexes.size())), *index);
      } else {
        engine::Log::Warning("The level-up array {} has an entry that is no number", text);
      }
    }
  }
}

}  // namespace Scripts

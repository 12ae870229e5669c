/*
 * Makes sorted copies of a score list, and a text of one entry for the log. Sorted takes the list
 * by value and orders that copy by score, so the original keeps its order.
 */
#include "services/leaderboards/leaderboard_data_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/json.h"

namespace Brimsel {
namespace {

template <class Order>
LeaderboardDataList Sorted(LeaderboardDataList list, Order order) {
  std::ranges::stable_sort(list.dataList, order, &LeaderboardDataEntry::score);
  return list;
}

}  // namespace

std::string LeaderboardDataEntry::ToLog() const {
  std::string tag;
  for (const engine::Node& value : metaData.Entries()) {
    // Nested values are written as JSON, plain ones as their text. A doubled brace in the format
    // prints a single one.
    tag += fmt::format("{{ {} : {} }}", value.Key(), value.IsScalar() ? value.Text() : engine::Json::Write(value));
  }
  return fmt::format("Log LeaderboardList : stageNum = {}, name = {}, score = {}, scoreDate = {}, tag = {{ {} }}",
                     stageNum, name, score, scoreDate, tag);
}

LeaderboardDataList LeaderboardDataList::Ascending() const { return Sorted(*this, std::less()); }

LeaderboardDataList LeaderboardDataList::Descending() const { return Sorted(*this, std::greater()); }

}  // namespace Brimsel

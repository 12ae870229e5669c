#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/node.h"

namespace Brimsel {

struct LeaderboardDataEntry {
  std::string ToLog() const;

  int stageNum = 0;
  std::string name;
  std::int64_t score = 0;
  /// As the server wrote it.
  std::string scoreDate;
  engine::Node metaData{engine::Node::Kind::Map};
};

/// A downloaded list of scores. Sorting keeps equal scores in their order.
struct LeaderboardDataList {
  LeaderboardDataList Ascending() const;
  LeaderboardDataList Descending() const;

  std::vector<LeaderboardDataEntry> dataList;
};

}  // namespace Brimsel

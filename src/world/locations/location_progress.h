#pragma once

#include <string_view>
#include <vector>

#include "world/locations/difficulty_type.h"

namespace Scripts {

/// How far the player has come in one difficulty. Every change is stored at once, and what was stored is made to fit
/// the locations that there are.
class LocationProgress {
 public:
  LocationProgress() = default;
  LocationProgress(DifficultyType type, int locationCount);

  /// The highest room reached in each location, by its index less 1.
  const std::vector<int>& Rooms() const { return rooms; }
  void Reach(int locationIndex, int roomIndex);

  int UnlockedCount() const { return unlockedCount; }
  void SetUnlockedCount(int count);

  /// A position in the list of locations.
  int Selection() const;
  void SetSelection(int position) const;

 private:
  std::string_view roomsKey;
  std::string_view unlockedKey;
  std::string_view selectionKey;
  int locationCount = 0;
  std::vector<int> rooms;
  int unlockedCount = 1;
};

}  // namespace Scripts

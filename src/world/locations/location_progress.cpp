/*
 * Keeps one difficulty's progress in memory and mirrors it to the save file under keys picked by
 * difficulty. The selection alone is not kept in memory: it is read from the file at each call.
 */
#include "world/locations/location_progress.h"

#include <algorithm>

#include "engine/storage/save_file.h"

namespace Scripts {

using engine::SaveFile;

LocationProgress::LocationProgress(DifficultyType type, int locationCount) : locationCount(locationCount) {
  const bool isHard = type == DifficultyType::HardMode;
  roomsKey = isHard ? "ProgressForLocations_HardMode" : "ProgressForLocations";
  unlockedKey = isHard ? "LastUnlockedLocation_HardMode" : "LULL";
  selectionKey = isHard ? "LastSelectedLocationIndex_HardMode" : "LSLI";

  rooms = SaveFile::Load<std::vector<int>>(roomsKey);
  // Only grows: a stored 50, 12 with four locations becomes 50, 12, 1, 1, while a longer list
  // keeps its extra entries.
  if (std::ssize(rooms) < locationCount) rooms.resize(locationCount, 1);
  // The clamp needs at least one location, as its low bound must not exceed its high one.
  unlockedCount = std::clamp(SaveFile::Load(unlockedKey, 1), 1, locationCount);
}

void LocationProgress::Reach(int locationIndex, int roomIndex) {
  int& highest = rooms.at(locationIndex - 1);
  if (highest >= roomIndex) return;
  highest = roomIndex;
  SaveFile::Save(roomsKey, rooms);
}

void LocationProgress::SetUnlockedCount(int count) {
  unlockedCount = count;
  SaveFile::Save(unlockedKey, count);
}

int LocationProgress::Selection() const { return std::clamp(SaveFile::Load(selectionKey, 0), 0, locationCount - 1); }

void LocationProgress::SetSelection(int position) const { SaveFile::Save(selectionKey, position); }

}  // namespace Scripts

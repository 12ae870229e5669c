#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// How one run went.
struct RunReport {
  /// Counted from 1.
  int location = 0;
  /// The last one that was entered.
  int room = 0;
  bool cleared = false;
  std::int64_t frames = 0;
  int errors = 0;
  /// Of the hero and the run's counters in every frame: two runs that differ anywhere differ here.
  std::uint64_t checksum = 0xcbf29ce484222325;

  void AddToChecksum(float value);
  /// One line.
  std::string ToJson() const;
};

/// How one fight went.
struct RoomReport {
  int room = 0;
  float seconds = 0;
  /// Before armour and resistances; spikes do not count.
  float damageTaken = 0;
  float health = 0;
  int level = 0;

  std::string ToJson() const;
};

}  // namespace playtest

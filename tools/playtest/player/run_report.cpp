/*
 * Folds a run's values into a checksum and formats the run and fight reports as one-line JSON.
 */
#include "playtest/player/run_report.h"

#include <fmt/core.h>

#include <bit>

namespace playtest {

void RunReport::AddToChecksum(float value) {
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  // Xor comes before the multiplication, as in FNV-1a, but takes 32 bits at a time. Bits are
  // compared, not values, so 0.0 and -0.0 give different sums.
  checksum = (checksum ^ std::bit_cast<std::uint32_t>(value)) * kFnvPrime;
}

std::string RunReport::ToJson() const {
  // The checksum is a quoted hex string, since JSON readers that use doubles would round a 64-bit
  // number.
  return fmt::format(
      R"({{"location": {}, "room": {}, "outcome": "{}", "frames": {}, "errors": {}, "checksum": "{:016x}"}})", location,
      room, cleared ? "cleared" : "fell", frames, errors, checksum);
}

std::string RoomReport::ToJson() const {
  return fmt::format(R"({{"fight": {}, "seconds": {:.1f}, "damageTaken": {:.0f}, "health": {:.0f}, "level": {}}})",
                     room, seconds, damageTaken, health, level);
}

}  // namespace playtest

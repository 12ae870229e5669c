/*
 * Produces the numbers that an enemy fights with. `Describe` ties the authored ones to their
 * asset, `TunedBy` lays the enemy's row of the table over a copy of them, and
 * `RoomGrowth::FactorIn` turns a growth into the factor for one room. The authored numbers are
 * never changed by the tuning, so it can be repeated from the same start.
 */
#include "world/enemies/enemy_stats.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "framework/global_context.h"
#include "world/locations/table_cells.h"

namespace Scripts {
namespace {

/// A step of 0 means no growth, and one of a tenth of a room already grows a stat tenfold in each room.
constexpr Brimsel::FlightRange<float> kRoomSteps{.lowest = 0.1f, .highest = 1000, .isZeroAllowed = true};
/// At 0 the monster's attacks would do nothing, and a fight against it could no longer be lost.
constexpr Brimsel::FlightRange<int> kWholeMultipliers{1, 1000};

}  // namespace

// Grows in whole steps: with a step of 5 and a multiplier of 0.2, rooms 0 to 4 give 1, and room 12
// gives 1 + 0.2 × 2 = 1.4. A negative index counts as no step.
float RoomGrowth::FactorIn(int roomIndex) const {
  // Also keeps the division below from dividing by 0.
  if (roomStep <= 0) return 1;
  return 1 + multiplier * std::max(0.0f, std::trunc(float(roomIndex) / roomStep));
}

void EnemyStats::Describe(engine::Fields& fields) {
  fields("enemyName", name);
  fields("startDamageValue", damage);
  fields("contactDamageValue", contactDamage);
  fields("attackDistance", attackRange);
  fields("startMovementSpeedValue", speed);
  fields("movementTime", moveTime);
  fields("idleTime", idleTime);
  fields("hpMultiplier", healthGrowth.multiplier);
  fields("hpMultiplierRoomStep", healthGrowth.roomStep);
  fields("attackDamageMultiplier", damageGrowth.multiplier);
  fields("attackDamageMultiplierRoomStep", damageGrowth.roomStep);
  fields("contactDamageMultiplier", contactGrowth.multiplier);
  fields("contactDamageMultiplierRoomStep", contactGrowth.roomStep);
}

EnemyStats EnemyStats::TunedBy(std::string_view enemyId) const {
  const Brimsel::FlightTableData* table = Brimsel::GlobalContext::Flight().GetFlightTableData("NewMonsterStats");
  // Without the table, or without a row for this enemy, the authored numbers are returned as they
  // are.
  if (!table) return *this;
  const auto row = std::ranges::find(*table, enemyId, &Brimsel::FlightRowData::Key);
  if (row == table->end()) return *this;

  EnemyStats tuned = *this;
  using Brimsel::FlightRanges;
  // Hands over the present value as the default, so that the authored number is what a cell falls
  // back on.
  const auto read = [&](std::string_view column, float& value, Brimsel::FlightRange<float> allowed) {
    value = OptionalCell(*row, column, value, allowed);
  };
  tuned.name = OptionalCell(*row, "Monster_Name", tuned.name);
  // The strings are keys and must match the table's columns letter for letter.
  read("IdleTime", tuned.idleTime, FlightRanges::SECONDS);
  read("BaseAttackDamage", tuned.damage, FlightRanges::STAT);
  read("BaseContactDamage", tuned.contactDamage, FlightRanges::STAT);
  read("AttackDistance", tuned.attackRange, FlightRanges::STAT);
  read("MovemetSpeed", tuned.speed, FlightRanges::STAT);
  read("MovementTime", tuned.moveTime, FlightRanges::SECONDS);
  read("HPMultiplier", tuned.healthGrowth.multiplier, FlightRanges::MULTIPLIER);
  read("HPMultiplierRoomStep", tuned.healthGrowth.roomStep, kRoomSteps);
  read("AttackMultiplier", tuned.damageGrowth.multiplier, FlightRanges::MULTIPLIER);
  read("AttackMultiplierRoomStep", tuned.damageGrowth.roomStep, kRoomSteps);
  read("ContactMultiplier", tuned.contactGrowth.multiplier, FlightRanges::MULTIPLIER);
  read("ContactMultiplierRoomStep", tuned.contactGrowth.roomStep, kRoomSteps);
  // These two have no field in `Describe`, so their defaults are neutral constants: 0 takes
  // nothing off a hit, and 1 multiplies without effect. Both are read as whole numbers.
  tuned.damageReduction = float(OptionalCell(*row, "EnemyDamageReduction", 0, FlightRanges::COUNT));
  tuned.internalMultiplier = float(OptionalCell(*row, "InternalMultiplier", 1, kWholeMultipliers));
  return tuned;
}

}  // namespace Scripts

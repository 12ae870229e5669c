#include "world/enemies/enemy_stats.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "framework/global_context.h"
#include "world/locations/table_cells.h"

namespace Scripts {

float RoomGrowth::FactorIn(int roomIndex) const {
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
  if (!table) return *this;
  const auto row = std::ranges::find(*table, enemyId, &Brimsel::FlightRowData::Key);
  if (row == table->end()) return *this;

  EnemyStats tuned = *this;
  const auto read = [&](std::string_view column, auto& value) { value = OptionalCell(*row, column, value); };
  read("Monster_Name", tuned.name);
  read("IdleTime", tuned.idleTime);
  read("BaseAttackDamage", tuned.damage);
  read("BaseContactDamage", tuned.contactDamage);
  read("AttackDistance", tuned.attackRange);
  read("MovemetSpeed", tuned.speed);
  read("MovementTime", tuned.moveTime);
  read("HPMultiplier", tuned.healthGrowth.multiplier);
  read("HPMultiplierRoomStep", tuned.healthGrowth.roomStep);
  read("AttackMultiplier", tuned.damageGrowth.multiplier);
  read("AttackMultiplierRoomStep", tuned.damageGrowth.roomStep);
  read("ContactMultiplier", tuned.contactGrowth.multiplier);
  read("ContactMultiplierRoomStep", tuned.contactGrowth.roomStep);
  tuned.damageReduction = float(OptionalCell(*row, "EnemyDamageReduction", 0));
  tuned.internalMultiplier = float(OptionalCell(*row, "InternalMultiplier", 1));
  return tuned;
}

}  // namespace Scripts

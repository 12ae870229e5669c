/*
 * Reads the monsters that waves refer to; index and template are required, since a wave finds a
 * monster by the one and stores the other.
 */
#include "world/locations/monster_spawn_setting.h"

#include "engine/assets/fields.h"

namespace Scripts {

void MonsterDataCell::Describe(engine::Fields& fields) {
  fields("Name", Name);
  fields.Required("MonsterIndex", MonsterIndex);
  fields.Required("MonsterTemplate", MonsterTemplate);
}

void MonsterSpawnSetting::Describe(engine::Fields& fields) { fields("allMonsterList", allMonsterList); }

}  // namespace Scripts

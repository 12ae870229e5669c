#pragma once

namespace Scripts {

/// Who dealt a hit. It chooses the hero's resistance and the run statistic that the hit counts towards.
enum class DamageSourceType { Any, EnemyMelee, EnemyRange, PlayerUlty, PlayerMelee, PlayerRange, ObstaclesDamage };

}  // namespace Scripts

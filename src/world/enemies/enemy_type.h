#pragma once

namespace Scripts {

/// Decides which ring's bonus counts against an enemy.
enum class EnemyType { Ground, Melee, Flying, Ranged, Boss };

// These two only describe an enemy; no rule depends on them.
enum class EnemyMovementType { Default, Grounded, Flying };
enum class EnemyAttackType { Default, Melee, Range };

}  // namespace Scripts

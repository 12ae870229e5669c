#pragma once

#include "hero/bullets/player_bullet_behaviour.h"

namespace Scripts {

/// The ranged ultimate's bullet: it grows as it flies and goes through every enemy, until a wall stops it.
class HollowspireBulletBehaviour : public PlayerBulletBehaviour {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void DealDamage(EnemyController& enemy) override;

  /// Added to its scale in every frame.
  float sizeIncreaseSpeed = 0;
  /// Despite the name, a factor of the hero's hit damage.
  float percentOfEnemyHealth = 1;
};

}  // namespace Scripts

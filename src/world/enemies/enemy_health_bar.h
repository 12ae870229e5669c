#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/enemies/text_type.h"

namespace engine {
class Sound;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace Palvanteer {
struct GameStateChangeEvent;
}

namespace Scripts {

class EnemyController;

/// The bar above an enemy. It is more than a display: it holds the enemy's health, and kills it when none is left. A
/// boss's bar is invisible and reports to the in-run display instead.
class EnemyHealthBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Binds it to an enemy. The difficulty's and the room's multipliers are applied to `startHealth` here.
  void SetEnemy(engine::Object& enemy, float startHealth);
  void GetDamage(float damage, TextType damageType);
  void UpdateBar();

  float StartHealthValue() const { return startHealthValue; }
  float CurrentHealthValue() const { return currentHealthValue; }

 private:
  void OnCreate() override;
  void OnFrame() override { Follow(); }
  void OnGameStateChanged(const Palvanteer::GameStateChangeEvent& event);

  void Follow();
  void ShowPowerLevel();

  engine::Ref<engine::Sound> damageTakeSound;
  engine::Ref<engine::SpriteRenderer> hpBarValue;
  engine::Vec3 enemyOffset;
  engine::Ref<engine::WorldText> powerLevelText;
  std::vector<engine::Ref<engine::SpriteRenderer>> allSprites;

  engine::Ref<EnemyController> controller;
  float startHealthValue = 0;
  float currentHealthValue = 0;
  bool isBoss = false;
};

}  // namespace Scripts

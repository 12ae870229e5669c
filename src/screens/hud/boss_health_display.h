#pragma once

#include "core/ui/boss_health_events.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Scripts {

/// The boss's health bar. It also turns the damage into ultimate charge, of which a whole boss is worth 100.
class BossHealthDisplay : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void SetHealthDisplayValue(const SetBossHealthEvent& event);
  void ChangeHealthValue(const BossHealthChangeEvent& event);
  void RefreshBar();

  engine::Ref<engine::Image> bossHealthBarFillAmount;

  /// Both are 0 from when the bar empties until the next boss.
  float startBossHealth = 0;
  float currentBossHealth = 0;
};

}  // namespace Scripts

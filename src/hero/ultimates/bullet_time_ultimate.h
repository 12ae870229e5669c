#pragma once

#include "engine/assets/template.h"
#include "hero/ultimates/ultimate_controller.h"

namespace Scripts {

/// The ultimate that replaces the hero's shots with fans of growing bullets, for as long as the hero stands.
class BulletTimeUltimate : public UltimateController {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void StartUltimate() override;
  void EndUltimate() override;
  engine::Routine ShootSpecialBullets();
  void FireFan() const;

  engine::Ref<engine::Sound> attackSound;
  engine::Ref<engine::Template> ultimateTemplate;
  float bulletSpeed = 0;
  float knockBackForce = 0;
  float delayBetweenShots = 0;

  engine::RoutineHandle shooting;
};

}  // namespace Scripts

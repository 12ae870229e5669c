#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace Scripts {

class Ability;
class AbilitySettings;
class EnemyController;

/// One of the hero's bullets. It flies straight, looks one physics step ahead for enemies, and after a hit bounces on
/// to another, pierces, or ends. Its creator sets it up while it is inactive and then forgets it.
class PlayerBulletBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The ability is applied to every enemy that the bullet hits.
  void ApplyAbility(engine::Ref<Ability> ability) { abilities.push_back(std::move(ability)); }
  /// A weapon's own gift: explosive or piercing.
  void ApplySpecialAbility(const AbilitySettings& settings);
  virtual void ApplyBulletSettings(float bulletDamage, float bulletSpeed, float bulletKnockBackForce,
                                   bool isEnabledWallRicochet, bool isEnabledEnemyRicochet, bool isPierce);

  /// Before any critical hit.
  float Damage() const { return damage; }

  void OnPhysicsStep() override;

 protected:
  virtual void DealDamage(EnemyController& enemy);

  float knockBackForce = 0;

 private:
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

  void HitEnemiesAlong(const engine::Vec3& start, const engine::Vec3& direction, float length);
  void EnemyRicochet(const engine::Object* nextEnemy);
  void ShowEndEffects();
  void Explode() const;

  engine::Ref<engine::Template> explosionEffect;
  engine::Ref<engine::Template> muzzleTemplate;
  engine::Ref<engine::Template> hitTemplate;
  std::vector<engine::Ref<engine::Object>> trails;
  /// In per cent. It only turns the muzzle flash: the bullet flies true.
  float accuracy = 100;

  float damage = 0;
  float critChance = 0;
  float critDamage = 1;
  float speed = 0;
  int wallRicochetCount = 0;
  int enemiesRicochetCount = 0;
  int pierceCount = 0;
  bool isExplosive = false;
  /// It has hit, and neither a ricochet nor a pierce has freed it for another.
  bool isDamageDealt = false;
  std::vector<engine::Ref<Ability>> abilities;
  /// The enemies that the last step's ray met.
  std::vector<engine::Ref<engine::Object>> enemiesMet;
};

}  // namespace Scripts

#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/audio/sound.h"
#include "progression/items/item_types.h"
#include "world/rooms/projectiles/bullet_settings.h"

namespace Scripts {

/// The definition of an item: all that does not depend on its rarity or level.
struct EquipmentSettings : engine::Asset {
  /// Unique: it is both the title and the key by which an owned item is stored.
  std::string equipmentName;
  std::string equipmentNameForEvent;
  EquipmentType equipmentType{};
  engine::Ref<engine::Sprite> equipmentTypeIcon;
  engine::Ref<engine::Sound> attackSound;
  /// Only chooses the wording of the item's stat.
  EquipmentBonusType bonusType{};
  /// Counts when the bonus is `RingDamage`.
  RingDamageType ringDamageType{};
  /// Flat damage on top of a ranged weapon's attack; the debug panel tunes a weapon with it.
  float bonusValue = 0;
  /// A chest plate's dodge or resistance, in percent.
  EquipmentBonusType secondBonusType{};
  float secondBonusValue = 0;
  engine::Ref<engine::Sprite> equipmentIcon;
  /// Its weight in every roll, chests included.
  float equipmentGpDropChange = 1;
  float equipmentChestDropChance = 0;
  std::string equipmentDescriptionText;
  bool isStartItem = false;
  /// Unique within the kind: items that share both can be fused together.
  WeaponIndex weaponIndex = WeaponIndex::First;
  /// Shots a second for a ranged weapon; the cooldown in seconds for a melee weapon.
  float attackSpeed = 0;
  /// Ranged weapons only.
  BulletSettings bulletSettings;
  // Melee weapons only.
  float meleeAttackDelay = 0;
  float meleeAttackRange = 0;
  float knockBack = 0;
  /// Multiplies the hero's damage with this weapon.
  float damageModifier = 1;

  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts

#pragma once

namespace engine {
class Node;
}

namespace Scripts {

/// The kind of an item, of its stat and of the scrolls that level it.
enum class EquipmentType { MeleeWeapon, RangeWeapon, ChestPlate, Ring, Amulet };

/// The model of an item within its kind, armour and rings included.
enum class WeaponIndex { First = 1, Second, Third, Forth };

enum class ItemRarityType { Common, Great, Rare, Epic, PerfectEpic, Legendary };
/// Takes any number, so that one stored item of an unknown rarity does not make the whole bag unreadable.
void ReadScalar(ItemRarityType& value, const engine::Node& node);

enum class MaterialType {
  ScrollsForRangeWeapon,
  ScrollsForMeleeWeapon,
  ScrollsForArmor,
  ScrollsForRing,
  ScrollsForAmulet,
  Crystals,
  Coins,
};

/// The enemies against which a ring adds its damage.
enum class RingDamageType { All, Ground, Melee, Flying, Ranged, Boss };

enum class EquipmentBonusType {
  Damage,
  Health,
  CritChance,
  AttackSpeed,
  BulletSpeed,
  KnockBack,
  Dodge,
  GenernalResistence,
  ProjectileResistence,
  CollisionResistence,
  HealingBonus,
  RingDamage,
};

}  // namespace Scripts

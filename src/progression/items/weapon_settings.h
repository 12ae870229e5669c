/*
 * Holds the data of one weapon, melee or ranged, together with the list that ties each member to
 * its key in the content.
 */
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "progression/items/item_types.h"

namespace Scripts {

// Counts from 1, so a value-initialised 0 is none of the enumerators; the member below therefore
// names its default.
enum class WeaponType { Melee = 1, Range };

/// The older form of an item's definition. Content may still hold one, but only `EquipmentSettings` reach the game.
struct WeaponSettings : engine::Asset {
  std::string itemName;
  WeaponType weaponType = WeaponType::Melee;
  WeaponIndex weaponIndex = WeaponIndex::First;
  engine::Ref<engine::Template> weaponTemplate;
  engine::Ref<engine::Template> bulletTemplate;
  engine::Ref<engine::Sprite> uiSprite;
  float weaponGamePlayDropChance = 0;
  float weaponChestDropChance = 0;
  float bulletDamage = 20;
  float bulletKnockBackForce = 1;
  float shootSpeed = 0.5f;
  float bulletSpeed = 0;
  std::string weaponDescription;
  bool isAStartItem = false;

  // No field is marked as required here, so the initialisers above are what a definition keeps
  // where it leaves a key out. Each key is spelled as its member, and renaming one in the string
  // cuts it off from existing content.
  void Describe(engine::Fields& fields) override {
    fields("itemName", itemName);
    fields("weaponType", weaponType);
    fields("weaponIndex", weaponIndex);
    fields("weaponTemplate", weaponTemplate);
    fields("bulletTemplate", bulletTemplate);
    fields("uiSprite", uiSprite);
    fields("weaponGamePlayDropChance", weaponGamePlayDropChance);
    fields("weaponChestDropChance", weaponChestDropChance);
    fields("bulletDamage", bulletDamage);
    fields("bulletKnockBackForce", bulletKnockBackForce);
    fields("shootSpeed", shootSpeed);
    fields("bulletSpeed", bulletSpeed);
    fields("weaponDescription", weaponDescription);
    fields("isAStartItem", isAStartItem);
  }
};

}  // namespace Scripts

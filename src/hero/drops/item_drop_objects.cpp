/*
 * Gives each kind of drop its picture and its collection event, while DropObject handles the
 * flight and decides when to announce. Each Describe calls the base one first, so that the glow is
 * bound too, and then binds the shared preview under the name that kind uses.
 */
#include "hero/drops/item_drop_objects.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "hero/drops/drop_events.h"

namespace Scripts {

void WeaponDropObject::Describe(engine::Fields& fields) {
  DropObject::Describe(fields);
  fields.Required("weaponPreviewPanel", preview);
}

void WeaponDropObject::ShowItem(const ItemReviewData& weapon) {
  preview->SetSprite(weapon.EquipmentSettings->equipmentIcon);
}

void WeaponDropObject::Announce(const ItemReviewData& weapon) const {
  PubSubManager::Publish(CollectWeaponEvent{{.EquipmentSettings = weapon.EquipmentSettings, .Rarity = weapon.Rarity}});
}

void ScrollDropObject::Describe(engine::Fields& fields) {
  DropObject::Describe(fields);
  fields.Required("scrollPreviewPanel", preview);
  fields.Required("scrollSprites", scrollSprites);
}

void ScrollDropObject::ShowItem(const ItemReviewData& weapon) {
  // The list must follow the order of the MaterialType enumerators and reach as far as the one
  // used; at() throws for an index beyond its end.
  preview->SetSprite(scrollSprites.at(std::size_t(weapon.MaterialType)));
  if (weapon.MaterialType == MaterialType::ScrollsForArmor || weapon.MaterialType == MaterialType::ScrollsForRing) {
    preview->Owner().SetLocalScale({0.25f, 0.25f, 1});
  }
}

void ScrollDropObject::Announce(const ItemReviewData& weapon) const {
  PubSubManager::Publish(CollectScrollEvent{{.MaterialType = weapon.MaterialType, .Rarity = weapon.Rarity}});
}

void BadgesDropObject::Describe(engine::Fields& fields) {
  DropObject::Describe(fields);
  // Optional here, unlike in the other kinds: this class keeps the empty ShowItem of the base and
  // never touches the preview.
  fields("weaponPreviewPanel", preview);
}

void BadgesDropObject::Announce(const ItemReviewData& weapon) const {
  // The material is fixed to Crystals, whatever the item says; only the rarity is taken from it.
  PubSubManager::Publish(CollectBadgesEvent{{.MaterialType = MaterialType::Crystals, .Rarity = weapon.Rarity}});
}

}  // namespace Scripts

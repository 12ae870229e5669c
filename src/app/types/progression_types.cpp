/*
 * Registers the classes for items, equipment, fusing, heroes, talents and offline earnings with
 * the caller's registry. Settings classes come first, then the screens and panels, all on the one
 * registry passed in. Several headers supply more than one class, so the include list is shorter
 * than the class list.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "progression/account/game_level_progress_settings.h"
#include "progression/equipment_screen/inventory.h"
#include "progression/equipment_screen/player_equipment_container.h"
#include "progression/fuse_screen/fuse_inventory.h"
#include "progression/fuse_screen/item_after_fuse_panel.h"
#include "progression/hero_screens/character_leveling.h"
#include "progression/hero_screens/hero_update_panel.h"
#include "progression/item_panels/divide_item_preview_panel.h"
#include "progression/item_panels/material_preview_panel.h"
#include "progression/item_panels/weapon_preview_panel.h"
#include "progression/items/level_price_settings.h"
#include "progression/items/materials_settings.h"
#include "progression/items/weapon_settings.h"
#include "progression/offline/offline_earning_panel.h"
#include "progression/talents_screen/talents_tree.h"

namespace Scripts {

void AddProgressionTypes(engine::TypeRegistry& types) {
  types.Add<EquipmentSettings, WeaponSettings, ItemRaritySettings, ItemBonusSettings, ItemLevelUpgradeSettings,
            MaterialsSettings>();
  // Hero, talent and game level settings share a call although their headers lie in different
  // folders.
  types.Add<HeroSettings, HeroLevelUpgradeSettings, TalentSettings, TalentPriceProgress, GameLevelProgressSettings>();
  types.Add<ItemView, InventorySlot, Inventory, EquipmentSlot, CharacterPreviewObject, PlayerEquipmentContainer>();
  types.Add<WeaponPreviewPanel, DivideItemPreviewPanel, MaterialPreviewPanel>();
  // InventorySlotFuse is registered in its own right, beside the InventorySlot entry above.
  types.Add<FuseInventory, InventorySlotFuse, ItemAfterFusePanel>();
  types.Add<CharacterLeveling, HeroSlot, HeroSummary, HeroUpdatePanel, HeroBonusRow>();
  // OfflineEarningPanel has its own folder and only shares this call with the talent classes.
  types.Add<TalentsTree, TalentSlot, TalentDescriptionPanel, OfflineEarningPanel>();
}

}  // namespace Scripts

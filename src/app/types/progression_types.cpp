#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "progression/account/game_level_progress_settings.h"
#include "progression/heroes/hero_settings.h"
#include "progression/items/item_review_data.h"
#include "progression/items/level_price_settings.h"
#include "progression/items/materials_settings.h"
#include "progression/items/weapon_settings.h"
#include "progression/talents/talent_settings.h"

namespace Scripts {

void AddProgressionTypes(engine::TypeRegistry& types) {
  types.Add<EquipmentSettings, WeaponSettings, ItemRaritySettings, ItemBonusSettings, ItemLevelUpgradeSettings, MaterialsSettings>();
  types.Add<HeroSettings, HeroLevelUpgradeSettings, TalentSettings, TalentPriceProgress, GameLevelProgressSettings>();
}

}  // namespace Scripts

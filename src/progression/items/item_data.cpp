/*
 * Names the fields of a collected drop for the saved run; renaming a key cuts off values already
 * saved under it.
 */
#include "progression/items/item_data.h"

#include "engine/assets/fields.h"

namespace Scripts {

void ItemData::Describe(engine::Fields& fields) {
  fields("IsMaterial", IsMaterial);
  fields("MaterialType", MaterialType);
  fields("ItemName", ItemName);
  fields("ItemRarity", ItemRarity);
  fields("LevelIndex", LevelIndex);
  fields("ItemBonuses", ItemBonuses);
}

}  // namespace Scripts

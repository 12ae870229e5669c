/*
 * Draws one entry by weight when the component is created, then switches that entry's object on
 * and the others off.
 */
#include "world/rooms/tiles/block_material_change.h"

#include "core/math/custom_extensions.h"
#include "engine/assets/fields.h"

namespace Scripts {

void BlockSelectionChance::Describe(engine::Fields& fields) {
  fields.Required("block", block);
  fields("chance", chance);
}

void BlockMaterialChange::Describe(engine::Fields& fields) { fields("blocksByChance", blocksByChance); }

void BlockMaterialChange::OnCreate() {
  // With no entries there is nothing to draw from.
  if (blocksByChance.empty()) return;
  const int drawn = CustomExtensions::GetRandomIndexByValueAsChance(blocksByChance, &BlockSelectionChance::chance);
  for (int i = 0; i < std::ssize(blocksByChance); ++i) blocksByChance[i].block->SetActive(i == drawn);
}

}  // namespace Scripts

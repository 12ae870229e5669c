/*
 * Reads an item rarity from a node that holds either a number or a name.
 */
#include "progression/items/item_types.h"

#include "engine/assets/values.h"
#include "engine/math/numbers.h"

namespace Scripts {

void ReadScalar(ItemRarityType& value, const engine::Node& node) {
  const std::optional<int> number = engine::ParseInt(node.Text());
  // A number is cast unchecked, even outside the enumerators; only other text is looked up by
  // name.
  value = ItemRarityType(number ? *number : engine::ReadEnum(engine::kEnumNames<ItemRarityType>, node));
}

}  // namespace Scripts

/*
 * Binds a pack's offer kind and ability list to asset fields, both required.
 */
#include "hero/abilities/abilities_pack.h"

#include "engine/assets/fields.h"

namespace Scripts {

void AbilitiesPack::Describe(engine::Fields& fields) {
  fields.Required("abilityPackType", abilityPackType);
  fields.Required("abilities", abilities);
}

}  // namespace Scripts

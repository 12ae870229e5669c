/*
 * Ties the saved name AbilityTypeInfo to the field of an ability record.
 */
#include "hero/run/ability_info.h"

#include "engine/assets/fields.h"
#include "hero/abilities/ability_type.h"

namespace Scripts {

void AbilityInfo::Describe(engine::Fields& fields) { fields("AbilityTypeInfo", AbilityTypeInfo); }

}  // namespace Scripts

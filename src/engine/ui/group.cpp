/*
 * Describes `alpha`, by which `Restyle` multiplies the look that children inherit.
 */
#include "engine/ui/group.h"

#include "engine/assets/fields.h"

namespace engine {

void Group::Describe(Fields& fields) { fields("alpha", alpha); }

}  // namespace engine

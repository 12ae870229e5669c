/*
 * Names the authored calls for each of the three pointer events.
 */
#include "engine/ui/pointer_area.h"

#include "engine/assets/fields.h"

namespace engine {

void PointerArea::Describe(Fields& fields) {
  fields("onDown", onDown);
  fields("onUp", onUp);
  fields("onClick", onClick);
}

}  // namespace engine

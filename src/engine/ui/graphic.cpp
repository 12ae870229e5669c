/*
 * Describes the fields that drawing elements share; `CameraView` and `Image` add theirs after.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("catchesPointer", catchesPointer);
}

}  // namespace engine

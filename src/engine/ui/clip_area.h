#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Makes its object a window: the children are seen and hit only inside its rectangle.
class ClipArea : public Element {
 public:
  bool ClipsChildren() const override { return true; }
};

}  // namespace engine

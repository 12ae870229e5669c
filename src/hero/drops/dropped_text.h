#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Marks a floating number, which the drop manager animates.
class DroppedText : public engine::Component {
 public:
  /// What it stays above, for as long as that exists.
  engine::Ref<engine::Object> FollowTransform;
};

}  // namespace Scripts

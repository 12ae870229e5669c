#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Scripts {

/// Marks a floating number, which the drop manager animates.
class DroppedText : public engine::Component {
 public:
  /// What it stays above, for as long as that exists.
  engine::Ref<engine::Object> FollowTransform;
  /// Since it appeared, in seconds.
  float Time = 0;
  /// Where it would stand on its own: its rise and drift, from the place that kept it apart from its neighbours.
  engine::Vec3 Path;
  /// How far sideways of what it follows it was started, to keep it apart from the numbers standing there.
  float Sideways = 0;
};

}  // namespace Scripts

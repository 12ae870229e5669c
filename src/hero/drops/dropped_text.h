#pragma once

#include "engine/scene/component.h"
#include "world/enemies/text_type.h"

namespace Scripts {

/// Marks a floating number, which the drop manager animates.
class DroppedText : public engine::Component {
 public:
  /// What it stays above, for as long as that exists.
  engine::Ref<engine::Object> FollowTransform;
  Scripts::TextType TextType = Scripts::TextType::DefaultDamage;
  /// The sum of the hits that it shows.
  float Value = 0;
  /// Since it appeared; hits join it only while this is short.
  float Age = 0;
  /// Where its animation stands, in seconds; a hit that joins it starts it again.
  float Played = 0;
};

}  // namespace Scripts
